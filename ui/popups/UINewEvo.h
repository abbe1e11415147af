#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that announces a creature level reached for the first time.
class UINewEvo : public UIBaseWindow {
public:
    // Fills the popup for the level, then opens it.
    void SetImage(int inLevel);
    void CloseWindow() { Hide(); }

    int whatLevel = 0;
};
