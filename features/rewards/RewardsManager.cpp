#include "features/rewards/RewardsManager.h"

RewardsManager* RewardsManager::instance = nullptr;

const Vellicor::Bean::BeanTable& RewardsManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<RewardsManager>().provides<IRewardManager>();
    return table;
}

void RewardsManager::Awake() {
    instance = this;
}

void RewardsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool RewardsManager::GetReward(const RewardModel& /*reward*/, const std::string& source,
                               const std::string& detail) {
    return GetReward(source, detail);
}

bool RewardsManager::GetReward(const std::string& /*source*/, const std::string& /*detail*/) {
    return false;
}
