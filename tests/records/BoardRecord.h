#pragma once

#include "game/board/BranchType.h"
#include "game/board/CreatureStruct.h"
#include "game/board/GameController.h"
#include "game/board/WorldStruct.h"
#include "game/save/PersistentData.h"

// Seeding helpers for saved boards, shared by the board's unit and scenario tests (header only: only
// test programs that link the game include it).
namespace TestSupport {

// Every world of every branch present and empty.
inline void clearBoards(Vellicor::Models::PersistentData& inData) {
    for (auto* branch : {&inData.worldData, &inData.worldDataCulture, &inData.worldDataWar}) {
        branch->assign(GameController::WORLDS, WorldStruct{});
        for (WorldStruct& world : *branch)
            for (int s = 0; s < GameController::SLOTS; ++s)
                world.creaturesArray.push_back(CreatureStruct{-1, s});
    }
}

// Puts a saved creature into a slot of a world (levels of worlds 5 and 6 in the branch's own array).
inline void putCreature(Vellicor::Models::PersistentData& inData, int inWorld, int inSlot, int inLevel,
                        BranchType inBranch) {
    auto& branch = inWorld < 5 || inBranch == BranchType::science ? inData.worldData
                   : inBranch == BranchType::culture              ? inData.worldDataCulture
                                                                  : inData.worldDataWar;
    WorldStruct& world = branch[static_cast<std::size_t>(inWorld)];
    world.creaturesArray[static_cast<std::size_t>(inSlot)] = CreatureStruct{inLevel, inSlot};
    ++world.creaturesNum;
}

}  // namespace TestSupport
