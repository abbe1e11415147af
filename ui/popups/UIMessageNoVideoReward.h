#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that grants a video's reward when no video could be shown.
class UIMessageNoVideoReward : public UIBaseWindow {};
