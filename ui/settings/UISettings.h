#pragma once

#include "ui/base/UIBaseWindow.h"

// The settings window.
class UISettings : public UIBaseWindow {};
