#pragma once

#include "ui/base/UIBaseWindow.h"

// The gem vault window, which sells the vault's content.
class UIGemVault : public UIBaseWindow {};
