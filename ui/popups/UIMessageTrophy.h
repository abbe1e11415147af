#pragma once

#include "ui/base/UIBaseWindow.h"

// The trophy list, one row per era.
class UIMessageTrophy : public UIBaseWindow {};
