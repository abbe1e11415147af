#pragma once

#include "ui/base/UIBaseWindow.h"

// The rate-us popup and the platform's in-app review.
class UIMessageRateUs : public UIBaseWindow {};
