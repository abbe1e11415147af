#pragma once

#include "ui/base/UIBaseWindow.h"

// The alien research window, one tab per biome.
class UIResearchAlien : public UIBaseWindow {
public:
    int currentTab = 0;  // the biome shown

    // Shows the tab of a biome (`BiomeEnum` value).
    void OnSwitchButton(int buttonId) { currentTab = buttonId; }
};
