#pragma once

#include "platform/core/Component.h"

// The ads front: rewarded videos, interstitials and the offerwall, and their cooldowns.
class AdManager : public Engine::Component {
public:
    // The one that runs, or null.
    static AdManager* instance;

    float adGCDTimer = 0.0f;  // seconds before any video may be shown again

    void Awake() override;
    void OnDestroy() override;
};
