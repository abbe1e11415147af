#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that explains the three branches, shown once.
class UIMessageTutorialBranch : public UIBaseWindow {};
