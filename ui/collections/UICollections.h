#pragma once

#include "ui/base/UIBaseWindow.h"

// The skin collections.
class UICollections : public UIBaseWindow {};
