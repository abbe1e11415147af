#pragma once

#include "ui/boosts/UIBonusBoost.h"

// A bonus cooldown kind with nothing of its own.
class BonusCoinBoost : public UIBonusBoost {};
