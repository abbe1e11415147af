#pragma once

#include "features/zoo/BaseMover.h"

// The mover of a zoo alien: its boost and its merge check.
class ZooMover : public BaseMover {
public:
    // Two aliens merge when at most this far apart.
    static constexpr float MERGE_DISTANCE = 2.0f;
    int maxLevel = 4;

    // 0.1 * 2^(level - 1).
    float calculationCPSBoost() override;
    // After every release: merges with the first equal alien within MERGE_DISTANCE when the next level
    // has been researched, else opens the can't-merge popup.
    void CheckFuse() override;
};
