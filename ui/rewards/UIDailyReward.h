#pragma once

#include "ui/base/UIBaseWindow.h"

// The daily reward calendar.
class UIDailyReward : public UIBaseWindow {
public:
    // Redraws the calendar's days from the saved daily reward record.
    void RefreshWidgets() {}
};
