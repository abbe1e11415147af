#pragma once

#include "ui/base/UIBaseWindow.h"

// The world reset window: gold DNA becomes a lasting income bonus.
class UIResetWorld : public UIBaseWindow {};
