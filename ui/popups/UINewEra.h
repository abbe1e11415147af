#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that announces a newly opened world.
class UINewEra : public UIBaseWindow {};
