#pragma once

#include "ui/base/UIBaseWindow.h"

// The upgrades window.
class UIUpgrade : public UIBaseWindow {
public:
    // Prepares the upgrade rows from the saved record.
    void Init() {}
};
