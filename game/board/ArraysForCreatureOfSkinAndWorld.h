#pragma once

#include <vector>

#include "game/board/BranchType.h"
#include "game/board/GameController.h"

// What the spawn of one level in one branch works with: the branch's grid, its templates (the skin
// variants once a visible skin of the level is owned) and its world areas.
struct ArraysForCreatureOfSkinAndWorld {
    ArraysForCreatureOfSkinAndWorld(GameController& inController, int inLevel, BranchType inBranch);

    GameController::CreatureGrid* creatures = nullptr;
    std::vector<Engine::Prefab>* prototypes = nullptr;
    std::vector<GameController::Area>* worldParent = nullptr;
    std::vector<GameController::Area>* worldBounds = nullptr;
    int evoWorld = 0;
    int evoLevel = 0;
    BranchType branch = BranchType::science;
    bool isSkin = false;

    // The template of the level, or null when the array has none for it.
    const Engine::Prefab* prototype() const;
    // The world area of the level's world, or null.
    Engine::BoxCollider2D* area() const;
};
