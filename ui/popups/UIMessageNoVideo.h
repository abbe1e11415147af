#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup shown when no video is available.
class UIMessageNoVideo : public UIBaseWindow {};
