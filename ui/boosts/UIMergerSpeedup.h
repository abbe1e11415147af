#pragma once

#include "ui/base/UIBaseWindow.h"

// The offer to speed up the merger while it cools down.
class UIMergerSpeedup : public UIBaseWindow {};
