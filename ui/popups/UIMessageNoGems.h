#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup shown when a payment finds too few gems.
class UIMessageNoGems : public UIBaseWindow {};
