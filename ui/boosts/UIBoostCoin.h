#pragma once

#include "ui/boosts/UIBonusBoost.h"

// The cooldown of the coin pickup; it behaves as every bonus does.
class UIBoostCoin : public UIBonusBoost {};
