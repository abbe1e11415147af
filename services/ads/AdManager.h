#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"

// The offerwall placements; a placement's name is the one the ad mediation knows.
enum class OfferWallEnum : std::int32_t { DefaultOfferWall = 0 };

// The ads front: rewarded videos, interstitials and the offerwall, and their cooldowns.
class AdManager : public Engine::Component {
public:
    // The one that runs, or null.
    static AdManager* instance;

    float adGCDTimer = 0.0f;  // seconds before any video may be shown again

    void Awake() override;
    void OnDestroy() override;

    // Opens the offerwall of a placement. No ad mediation is connected yet: the request is logged.
    static void showOfferwall(OfferWallEnum placement);
    // Whether the ad mediation has an offerwall to show; none is connected yet, so never.
    static bool isOfferwallAvailable() { return false; }
    static std::string_view placementName(OfferWallEnum placement);
};
