#pragma once

#include "ui/base/UIBaseWindow.h"

// The quest popup: the current quest, its progress and its reward.
class UIMessageQuest : public UIBaseWindow {};
