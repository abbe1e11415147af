#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that says two aliens cannot merge and where to research them.
class UIMessageAlienNoMerge : public UIBaseWindow {};
