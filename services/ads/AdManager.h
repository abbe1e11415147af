#pragma once

#include <functional>
#include <string_view>

#include "features/rewards/RewardModel.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "platform/core/Ref.h"
#include "services/ads/AdMobType.h"
#include "services/ads/AdSourceType.h"
#include "services/ads/OfferWallEnum.h"

class AdMobManager;
class CrossPromoManager;
class FacebookAdsManager;
class IronSourceManager;
class NetworkAdsManager;

// The ads front: turns a reward a window offers into a rewarded video and pays it once watched. It owns
// the global ad cooldown, the player's budget of reward videos, the free rewards of a run when no video
// can be shown, and the gems the offerwall credits. One per process, on a kept object with the ad
// wrappers; a second copy destroys itself.
class AdManager final : public Vellicor::Bean::BeanComponent {
public:
    static constexpr const char* OBJECT_NAME = "AdsManager";
    // The global cooldown when the front wakes: reward buttons wait that long after the start.
    static constexpr float START_COOLDOWN = 5.0f;

    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    // The front of the running game, built on its kept object when there is none; `inBind` sets the
    // scene's values before it wakes.
    static AdManager& ensure(const std::function<void(AdManager&)>& inBind);

    Engine::Ref<AdMobManager> adMobManager;
    Engine::Ref<NetworkAdsManager> networkAdsManager;
    Engine::Ref<FacebookAdsManager> fbAdsManager;
    Engine::Ref<IronSourceManager> ironSourceManager;
    Engine::Ref<CrossPromoManager> crossPromoManager;
    int freeRewardsLimit = 0;   // rewards a run may grant without a video; set in the scene
    int freeRewardsGained = 0;  // in this run
    float adGCD = 0.0f;         // the global cooldown after each paid reward; set in the scene
    float adGCDTimer = 0.0f;    // seconds left of it
    static AdManager* instance;
    RewardModel rewardModel;  // the pending request's reward, kept until the next request
    int totalOfferWall = 0;   // the last offerwall total the mediation reported in this run

    // Saves, then shows a video (or, at the first request of a run, the cross-promotion video) that pays
    // `reward`. Offline the no-internet popup opens instead. The placement kind is accepted and not used.
    static void ShowRewardedVideo(AdMobType type, const RewardModel& reward);
    // A video paid: restarts the global cooldown, spends one of the budget and grants at the next drain.
    void HandleReward(AdMobType type);
    // No video could be shown: a free reward while the run has some left, else the no-video popup.
    void HandleNoVideoLoadedMessage(AdSourceType source, AdMobType type);
    void MinusVideo();
    void ResetTimer() { adGCDTimer = adGCD; }
    const RewardModel& getRewardModel() const { return rewardModel; }

    static void showOfferwall(OfferWallEnum placement);
    static bool isOfferwallAvailable();

    // GC_START: pays offerwall credits reported before the board existed, or asks for the total.
    void isStarted();
    // CHECK_OFFERWALL: the credits above those already paid become gems.
    void checkOfferWall(int totalCredits);
    // ADMOB_HandleReward: grants the pending reward.
    void handleReward();

    // "gems", "creature", ...: the reward type's name as analytics know it.
    static std::string_view RewardTypeName(RewardType inType);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _isCrossPromoAtOnce = true;
};
