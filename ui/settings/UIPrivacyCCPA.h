#pragma once

#include "ui/base/UIBaseWindow.h"

// The privacy choices window.
class UIPrivacyCCPA : public UIBaseWindow {};
