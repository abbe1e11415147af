#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that explains one upgrade.
class UIMessageUpgradeInfo : public UIBaseWindow {};
