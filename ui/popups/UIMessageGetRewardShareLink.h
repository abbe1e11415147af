#pragma once

#include "ui/base/UIBaseWindow.h"

// The reward for opening the game from a shared link: a day of doubled income.
class UIMessageGetRewardShareLink : public UIBaseWindow {};
