#pragma once

#include <cstdint>
#include <memory>

#include "game/board/BranchType.h"
#include "game/save/PersistentData.h"

namespace TestSupport {

// Builds the saved records that tests and benches start the board from, so that every caller seeds
// the same way. It starts from a fresh record with every world of every branch present and empty; each
// step sets only what it names.
class BoardRecord {
public:
    // Which rows `fill` fills.
    enum class Rows {
        Played,  // the rows the board plays: every world of the science branch, worlds 5 and 6 of the others
        Every,   // every world of every branch, as a save with history holds them
    };

    BoardRecord();

    // Last saved then, so opening it at that time applies no offline span.
    BoardRecord& savedAt(std::int64_t inTicks);
    // Tutorial off, the first eggs hatched and merged, music and sound set up.
    BoardRecord& pastFirstPlay();
    // Room for that many creatures in a world.
    BoardRecord& room(int inMaxCreatures);
    // See knowUpTo(PersistentData&, int).
    BoardRecord& knowUpTo(int inLevel);
    // Every level known in every branch and the last one reached, none unlocked.
    BoardRecord& knowEveryLevel();
    // Every level flag set, as a long-played save has them: known in every branch and of all time,
    // unlocked and its badge seen.
    BoardRecord& flagEveryLevel();
    // Every slot of the rows holds a creature: slot s of world w the level 6w + 1 + s % 6.
    BoardRecord& fill(Rows inRows);

    Vellicor::Models::PersistentData& data() { return *record_; }
    std::shared_ptr<Vellicor::Models::PersistentData> record() const { return record_; }

    // Makes exactly the levels up to inLevel known (in every branch), inLevel the highest reached and
    // the levels below inLevel - 1 unlocked.
    static void knowUpTo(Vellicor::Models::PersistentData& inData, int inLevel);
    // Puts a saved creature into a slot of a world (levels of worlds 5 and 6 in the branch's own array).
    static void put(Vellicor::Models::PersistentData& inData, int inWorld, int inSlot, int inLevel,
                    BranchType inBranch);

private:
    std::shared_ptr<Vellicor::Models::PersistentData> record_;
};

}  // namespace TestSupport
