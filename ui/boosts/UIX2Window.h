#pragma once

#include "ui/base/UIBaseWindow.h"

// The x2 income window.
class UIX2Window : public UIBaseWindow {};
