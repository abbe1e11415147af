#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that announces a creature level reached for the first time.
class UINewEvo : public UIBaseWindow {
public:
    // The level whose window, once closed, sends the tutorial on to the creature shop.
    static constexpr int TUTORIAL_SHOP_LEVEL = 4;

    // Fills the popup for the level, then opens it.
    void SetImage(int inLevel);
    // The close button's operation: what closing the popup sets off, then it hides.
    void CloseWindow();

    int whatLevel = 0;
};
