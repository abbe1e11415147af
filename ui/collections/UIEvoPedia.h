#pragma once

#include "ui/base/UIBaseWindow.h"

// The creature encyclopaedia.
class UIEvoPedia : public UIBaseWindow {};
