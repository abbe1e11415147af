#pragma once

#include "ui/base/UIBaseWindow.h"

// The popup shown when a video needs the network and there is none.
class UIMessageNoInternet : public UIBaseWindow {};
