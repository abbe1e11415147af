#pragma once

#include "ui/base/UIBaseWindow.h"

// The alien research window, one tab per biome.
class UIResearchAlien : public UIBaseWindow {};
