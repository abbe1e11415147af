/*
 * Does nothing when called, so AdManager::Awake can initialise it like the other wrappers.
 */
#pragma once

#include <string>

#include "platform/core/Component.h"

// The social network's ads, switched off.
class FacebookAdsManager final : public Engine::Component {
public:
    std::string placement_id;
    bool isLoaded = false;
    bool didClose = false;

    void Init() {}
    void LoadRewardedVideo() {}
    void ShowRewardedVideo() {}
};
