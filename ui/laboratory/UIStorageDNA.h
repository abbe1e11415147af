#pragma once

#include "ui/base/UIBaseWindow.h"

// The alien DNA storage window.
class UIStorageDNA : public UIBaseWindow {};
