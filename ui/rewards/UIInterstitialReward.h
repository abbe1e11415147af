#pragma once

#include "ui/base/UIBaseWindow.h"

// The reward offered after the first interstitial of a session.
class UIInterstitialReward : public UIBaseWindow {};
