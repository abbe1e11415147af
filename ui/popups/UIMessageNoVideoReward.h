#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that says a video's reward was given although no video could be shown.
class UIMessageNoVideoReward : public UIBaseWindow {
public:
    // Grants the reward service's pending reward (none once the ads front granted it), then closes.
    void GetRewards();
};
