/*
 * Chains steps over one shared record: the constructor gives the three branches their full grid of
 * empty slots, and later steps overwrite entries in place by index. The chained knowUpTo forwards
 * to the static one, which, like put, also works on a record the caller owns. Steps that write the
 * same level flags replace one another, so the last call decides.
 */
#include "tests/records/BoardRecord.h"

#include <array>
#include <vector>

#include "game/board/BoardGeometry.h"
#include "game/board/CreatureStruct.h"
#include "game/board/GameController.h"
#include "game/board/TutorialStep.h"
#include "game/board/WorldStruct.h"
#include "game/save/LoadOperation.h"

namespace TestSupport {

using Vellicor::Models::PersistentData;

namespace {

constexpr int kTemplates = BoardGeometry::TEMPLATES;

// The level flags of every branch, the ones of this play and the ones of all time.
std::array<std::vector<bool>*, 6> knownFlags(PersistentData& inData) {
    // Points into the caller's record, so the array must not outlive it.
    return {&inData.creaturesInvent,
            &inData.creaturesInventCulture,
            &inData.creaturesInventWar,
            &inData.creaturesInventAllTime,
            &inData.creaturesInventCultureAllTime,
            &inData.creaturesInventWarAllTime};
}

}  // namespace

// Level -1 marks a slot as empty. The slots are appended in order here, so that fill and put can
// index creaturesArray by slot number.
BoardRecord::BoardRecord() : record_(GameData::Controllers::Operations::LoadOperation::freshRecord()) {
    for (auto* branch : {&record_->worldData, &record_->worldDataCulture, &record_->worldDataWar}) {
        branch->assign(GameController::WORLDS, WorldStruct{});
        for (WorldStruct& world : *branch)
            for (int s = 0; s < GameController::SLOTS; ++s)
                world.creaturesArray.push_back(CreatureStruct{-1, s});
    }
}

BoardRecord& BoardRecord::savedAt(std::int64_t inTicks) {
    record_->lastLoginTime = inTicks;
    return *this;
}

BoardRecord& BoardRecord::pastFirstPlay() {
    record_->tutorialStep = TutorialStep::disable;
    record_->firstEggClicked = record_->secondEggClicked = record_->mergedFirstTime = true;
    record_->isMusicSetUp = record_->isSoundSetUp = true;
    return *this;
}

BoardRecord& BoardRecord::room(int inMaxCreatures) {
    record_->maxCreaturesNum = inMaxCreatures;
    return *this;
}

BoardRecord& BoardRecord::knowUpTo(int inLevel) {
    knowUpTo(*record_, inLevel);
    return *this;
}

BoardRecord& BoardRecord::knowEveryLevel() {
    record_->evoMaxLevel = record_->evoMaxLevelAllTime = kTemplates - 1;
    for (auto* known : knownFlags(*record_))
        known->assign(kTemplates, true);
    return *this;
}

// Leaves evoMaxLevel as it was, unlike knowEveryLevel, so the highest level reached needs its own
// step.
BoardRecord& BoardRecord::flagEveryLevel() {
    for (auto* flags : knownFlags(*record_))
        flags->assign(kTemplates, true);
    record_->creaturesUnlocked.assign(kTemplates, true);
    record_->creaturesUnlockedOld.assign(kTemplates, true);
    return *this;
}

BoardRecord& BoardRecord::fill(Rows inRows) {
    for (auto* branch : {&record_->worldData, &record_->worldDataCulture, &record_->worldDataWar}) {
        const bool science = branch == &record_->worldData;
        for (int w = 0; w < GameController::WORLDS; ++w) {
            if (inRows == Rows::Played && !science && w < 5)
                continue;  // worlds 0-4 are shared by the branches
            WorldStruct& world = (*branch)[static_cast<std::size_t>(w)];
            // World 1, slot 7 gets 6 * 1 + 1 + 7 % 6 = 8, so a world holds just its own six
            // levels.
            for (int s = 0; s < GameController::SLOTS; ++s)
                world.creaturesArray[static_cast<std::size_t>(s)] = CreatureStruct{6 * w + 1 + s % 6, s};
            // Set rather than added to, so filling a world that already holds creatures keeps the
            // count right.
            world.creaturesNum = GameController::SLOTS;
        }
    }
    return *this;
}

void BoardRecord::knowUpTo(PersistentData& inData, int inLevel) {
    inData.evoMaxLevel = inData.evoMaxLevelAllTime = inLevel;
    for (auto* known : knownFlags(inData)) {
        known->assign(kTemplates, false);
        for (int level = 0; level <= inLevel && level < kTemplates; ++level)
            (*known)[static_cast<std::size_t>(level)] = true;
    }
    inData.creaturesUnlocked.assign(kTemplates, false);
    // For inLevel 6 this sets k = 0 to 4. The highest index is inLevel - 2, so inLevel may be at
    // most kTemplates + 1.
    for (int k = 0; k + 1 < inLevel; ++k)
        inData.creaturesUnlocked[static_cast<std::size_t>(k)] = true;
}

void BoardRecord::put(PersistentData& inData, int inWorld, int inSlot, int inLevel, BranchType inBranch) {
    // World 3 goes to worldData whatever the branch; world 5 with culture goes to
    // worldDataCulture.
    auto& branch = inWorld < 5 || inBranch == BranchType::science ? inData.worldData
                   : inBranch == BranchType::culture              ? inData.worldDataCulture
                                                                  : inData.worldDataWar;
    WorldStruct& world = branch[static_cast<std::size_t>(inWorld)];
    world.creaturesArray[static_cast<std::size_t>(inSlot)] = CreatureStruct{inLevel, inSlot};
    // Counts on every call, eggs included, so put a slot once and only while it is empty.
    ++world.creaturesNum;
}

}  // namespace TestSupport
