#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BranchType.h"
#include "game/board/CreatureMover.h"
#include "game/board/GameController.h"
#include "game/board/TutorialStep.h"
#include "game/framework/GrandManager.h"
#include "game/framework/ISubcriber.h"
#include "game/framework/Mail.h"
#include "game/framework/Publisher.h"
#include "game/save/PersistentData.h"
#include "tests/support/TestRuntime.h"

namespace BoardTest {

using Vellicor::Models::PersistentData;

// A record past the first play: tutorial off, the first eggs hatched and merged, levels up to
// `inKnownUpTo` known, every world empty, last saved at `inNowTicks` (so no offline time).
std::shared_ptr<PersistentData> pastFirstPlay(std::int64_t inNowTicks, int inKnownUpTo = 2);
// Makes exactly the levels up to inLevel known (in every branch) and inLevel the highest reached.
void knowUpTo(PersistentData& inData, int inLevel);
// Puts a saved creature into a slot of a world (levels above 30 in the branch's own array).
void put(PersistentData& inData, int inWorld, int inSlot, int inLevel,
         BranchType inBranch = BranchType::science);

// Keeps every mail of one name while it lives.
class Listen {
public:
    explicit Listen(Vellicor::Observer::MailEnum inName);
    // One journal of several names, in delivery order.
    explicit Listen(std::initializer_list<Vellicor::Observer::MailEnum> inNames);
    ~Listen();
    Listen(const Listen&) = delete;
    Listen& operator=(const Listen&) = delete;
    const std::vector<Vellicor::Observer::Mail>& mails() const { return sink_->mails; }
    std::vector<Vellicor::Observer::MailEnum> names() const;

private:
    struct Sink : Vellicor::Observer::ISubcriber {
        void sendMail(const Vellicor::Observer::Mail& inMail) override { mails.push_back(inMail); }
        std::vector<Vellicor::Observer::Mail> mails;
    };
    std::vector<Vellicor::Observer::MailEnum> names_;
    std::shared_ptr<Sink> sink_;
};

// The game scene over a seeded saved record, entered as the loader would leave it: the persistent
// manager object exists, the game is marked started, and "SceneMain" is loaded.
class BoardWorld {
public:
    using Seed = std::function<void(PersistentData&)>;

    explicit BoardWorld(const Seed& inSeed = {}, bool inStarted = true);
    ~BoardWorld();
    BoardWorld(const BoardWorld&) = delete;
    BoardWorld& operator=(const BoardWorld&) = delete;

    Engine::Runtime& runtime() { return test.runtime(); }
    GameController& gc() { return *GameController::instance; }
    PersistentData& data() { return *gc()._dataManager; }
    void frames(int inCount) { test.frames(inCount); }
    // Frames of 1/60 s for about that many seconds of game time.
    void seconds(float inSeconds);

    CreatureMover* at(int inWorld, int inSlot, BranchType inBranch = BranchType::science);
    // Creatures of a level in one world row.
    std::vector<CreatureMover*> ofLevel(int inWorld, int inLevel, BranchType inBranch = BranchType::science);
    int occupied(int inWorld, BranchType inBranch = BranchType::science);
    // Moves a creature to a board point, as a drag would leave it.
    static void place(CreatureMover& inMover, Engine::Vector2 inAt);
    // Pointer 0 at a board point, pressed or released, then one frame.
    void press(Engine::Vector2 inAt);
    void release(Engine::Vector2 inAt);
    void moveTo(Engine::Vector2 inAt);
    // Every cell holds a creature exactly when its saved slot is occupied, counts match, ids are slots.
    ::testing::AssertionResult consistent();
    // The saved record as it is on disk now.
    std::shared_ptr<PersistentData> onDisk();

    TestSupport::TestRuntime test;

private:
    void write(const std::shared_ptr<PersistentData>& inRecord);
};

}  // namespace BoardTest
