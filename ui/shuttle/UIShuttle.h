#pragma once

#include "ui/base/UIBaseWindow.h"

// The shuttle programme window.
class UIShuttle : public UIBaseWindow {
public:
    // Redraws the window from the saved programme; nothing while it is closed.
    void RefreshWindow() {}
    // Moves the programme on by that many seconds of flight.
    void WarpJump(float /*seconds*/) {}
};
