#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup that explains the shuttle programme when it starts.
class UIMessageTutorialShuttle : public UIBaseWindow {};
