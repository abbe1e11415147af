#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that ends a board bonus's cooldown for gems.
class UIMessageSpeedUp : public UIBaseWindow {};
