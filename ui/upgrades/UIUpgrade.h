#pragma once

#include "ui/base/UIBaseWindow.h"

// The upgrades window.
class UIUpgrade : public UIBaseWindow {
public:
    // Prepares the upgrade rows from the saved record.
    void Init() {}
    // Redraws the rows' prices and buttons (coins changed while the window is open).
    void RefreshWidgets() {}
};
