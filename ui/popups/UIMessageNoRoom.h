#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that says the next world has no room for the merged creature.
class UIMessageNoRoom : public UIBaseWindow {};
