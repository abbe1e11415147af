#pragma once

#include "ui/base/UIBaseWindow.h"

// The laboratory window.
class UILaboratory : public UIBaseWindow {};
