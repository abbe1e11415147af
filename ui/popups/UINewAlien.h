#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that announces a newly hatched alien.
class UINewAlien : public UIBaseWindow {};
