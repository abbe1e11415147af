#pragma once

#include <string>

#include "features/rewards/IRewardManager.h"
#include "features/rewards/RewardModel.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"

// The one place where a granted reward of any kind takes effect.
class RewardsManager : public Vellicor::Bean::BeanComponent, public IRewardManager {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    static RewardsManager* instance;

    // Stores the reward and grants it; false (nothing granted) for a type it does not know.
    bool GetReward(const RewardModel& reward, const std::string& source, const std::string& detail) override;
    // Grants the stored reward.
    bool GetReward(const std::string& source, const std::string& detail);

    void Awake() override;
    void OnDestroy() override;
};
