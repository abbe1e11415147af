#pragma once

#include "game/board/BoostEntity.h"

// The gem pickup: a press takes it off the board and restarts its bonus's cooldown.
class GemBoost : public BoostEntity {
public:
    void OnMouseDown() override;
};
