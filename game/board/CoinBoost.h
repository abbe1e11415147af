#pragma once

#include "game/board/BoostEntity.h"

// The coin pickup: a press takes it off the board and restarts its bonus's cooldown.
class CoinBoost : public BoostEntity {
public:
    void OnMouseDown() override;
};
