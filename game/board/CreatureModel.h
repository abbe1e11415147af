#pragma once

#include "game/board/BranchType.h"

// A creature level with its branch, as rewards ask for one.
struct CreatureModel {
    int level = 1;
    BranchType typeSkin = BranchType::science;

    CreatureModel() = default;
    CreatureModel(int inLevel, BranchType inType) : level(inLevel), typeSkin(inType) {}

    bool operator==(const CreatureModel&) const = default;
};
