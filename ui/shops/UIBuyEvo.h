#pragma once

#include "ui/base/UIBaseWindow.h"

// The creature shop: one row per level, bought for coins, gems or a video.
class UIBuyEvo : public UIBaseWindow {
public:
    // Redraws the rows' prices and buttons (coins changed while the shop is open).
    void RefreshWidgets() {}
};
