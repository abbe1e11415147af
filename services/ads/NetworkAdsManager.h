/*
 * Holds a placement id and a game id; Init and ShowAd do nothing.
 */
#pragma once

#include <string>

#include "platform/core/Component.h"

// A video-ads network, switched off.
class NetworkAdsManager final : public Engine::Component {
public:
    std::string placementId = "Vkr_RewardedVideo";
    std::string gameId = "0";

    void Init() {}
    void ShowAd() {}
};
