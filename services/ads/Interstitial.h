#pragma once

#include "features/rewards/RewardModel.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/Ref.h"

namespace Vellicor::Models {
class PersistentData;
}
class RewardsManager;
class IronSourceManager;

namespace Ad {

// The interstitial countdown: players who have bought nothing see an interstitial every BASE_TIME
// seconds of play once they have reached creature level INTERSTITIAL_START_LEVEL, announced ALARM_TIME
// seconds before; the first INTERSTITIAL_REWARD_PER_SESSION of a run pay gems. Made once by the ad
// mediation's wrapper, which shows the ads; a bean.
class Interstitial {
public:
    static constexpr float BASE_TIME = 120.0f;
    static constexpr float ALARM_TIME = 20.0f;
    static constexpr int INTERSTITIAL_GEMS_REWARD = 3;
    static constexpr int INTERSTITIAL_REWARD_PER_SESSION = 10;
    static constexpr int INTERSTITIAL_START_LEVEL = 8;
    // What the time reads while interstitials are off.
    static constexpr float DISABLED_TIME = 99999.0f;

    // What the second to tenth interstitial of a run pay, and the reward window after the first.
    static inline const RewardModel BASE_REWARD{
        RewardType::gems, static_cast<float>(INTERSTITIAL_GEMS_REWARD), 0, BranchType::science, {}};

    explicit Interstitial(Engine::Ref<IronSourceManager> inAds = {});

    static const Vellicor::Bean::BeanTable& beanTable();

    float time = BASE_TIME;  // seconds to the next interstitial; the HUD shows it
    bool isShowed = false;   // asked to show, not yet reported shown or failed
    bool isTimerStarted = false;
    bool isShowedAlarm = false;
    int countSessionShowed = 0;  // over the whole run; a start does not reset it
    bool disabled = false;       // the player has paid
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    Vellicor::Bean::Inject<RewardsManager> _rewardsManager;

    float getTimer() const { return time; }
    void incTime() { adRewarded(); }

    // GC_START: on again unless the player has paid.
    void start();
    // TICK.
    void update();
    void interstitialShowed();
    void interstitialFailed();
    // A paid rewarded video puts the next interstitial an interval further away.
    void adRewarded();
    // BOUGHT_PRODUCT: off until the next start.
    void breakInterstitial();
    // CREATURE_UNLOCKED_FIRST, WORLD_RESETED, and the start.
    void startTimer();

private:
    void addInterval();
    void disableIfPaid();

    Engine::Ref<IronSourceManager> ads_;
};

}  // namespace Ad
