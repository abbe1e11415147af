#pragma once

#include <cstdint>
#include <string_view>

#include "features/rewards/RewardModel.h"
#include "platform/core/Component.h"
#include "services/ads/AdMobType.h"

// The offerwall placements; a placement's name is the one the ad mediation knows.
enum class OfferWallEnum : std::int32_t { DefaultOfferWall = 0 };

// The ads front: rewarded videos, interstitials and the offerwall, and their cooldowns.
class AdManager : public Engine::Component {
public:
    // The one that runs, or null.
    static AdManager* instance;

    float adGCDTimer = 0.0f;  // seconds before any video may be shown again
    RewardModel rewardModel;  // the reward of the last request, kept until the next one

    // Starts a rewarded video that pays `reward`; the placement kind is accepted and not used. No ad
    // mediation is connected yet: the game is saved, the request logged and the no-video popup opens.
    static void ShowRewardedVideo(AdMobType type, const RewardModel& reward);

    void Awake() override;
    void OnDestroy() override;

    // Opens the offerwall of a placement. No ad mediation is connected yet: the request is logged.
    static void showOfferwall(OfferWallEnum placement);
    // Whether the ad mediation has an offerwall to show; none is connected yet, so never.
    static bool isOfferwallAvailable() { return false; }
    static std::string_view placementName(OfferWallEnum placement);
};
