#pragma once

#include "ui/base/UIBaseWindow.h"

// The creature encyclopaedia.
class UIEvoPedia : public UIBaseWindow {
public:
    // Redraws the widgets after a language change; their texts are localised mini widgets, which the
    // change already refreshed, so there is nothing more to draw yet.
    void RefreshWidgets() {}
};
