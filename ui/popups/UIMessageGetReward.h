#pragma once

#include "ui/base/UIBaseWindow.h"

// The share reward: five minutes of income in coins.
class UIMessageGetReward : public UIBaseWindow {};
