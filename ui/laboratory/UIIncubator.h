#pragma once

#include "ui/base/UIBaseWindow.h"

// The incubator window of the laboratory.
class UIIncubator : public UIBaseWindow {
public:
    // Fills the window from the saved incubators, then opens it.
    void Init() { Show(); }
};
