#pragma once

#include "ui/base/UIBaseWindow.h"

// The gem shop: gem bundles (tab 0) and offers (tab 1).
class UIGemShop : public UIBaseWindow {
public:
    void OpenTab(int inTab) { openTab = inTab; }

    int openTab = 0;
};
