#pragma once

#include "game/board/BoostEntity.h"

// The evolution pickup: a press restarts its bonus's cooldown and the pickup stays where it is.
class EvoBoost : public BoostEntity {
public:
    void OnMouseDown() override;
};
