#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

// The boosts window: the x2 boost, time warps, the merger, the gem vault and the world reset.
class UIBoosts : public UIBaseWindow {
public:
    Engine::Ref<Engine::GameObject> goldDNANewIco;   // badge: new gold DNA to reset with
    Engine::Ref<Engine::GameObject> boostDNANewIco;  // badge: the gem vault reached a reminder
    // Minutes of income a watched time-warp video pays.
    static constexpr int DEFAULT_TIME_WARP_AD_MINUTES = 60;
    int boostTimeWarpADtime = DEFAULT_TIME_WARP_AD_MINUTES;
};
