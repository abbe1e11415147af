/*
 * Builds a running board for tests from a seeded save record, then lets them drive and inspect it.
 * The BoardWorld constructor writes the record to disk, starts the game through the persistent
 * manager's coordinator and loads the main scene, in that order. Tests then step frames, send
 * pointer events or move creatures, and compare live cells with saved slots or read the file back.
 * Listen works beside this, journalling published mails through one sink subscribed under its
 * names.
 */
#include "tests/gamesupport/BoardTestSupport.h"

#include <cmath>
#include <stdexcept>

#include "game/save/GameDataManager.h"
#include "game/save/LoadOperation.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/Camera.h"
#include "scenes/SceneMain.h"
#include "tests/records/BoardRecord.h"

namespace BoardTest {

using Vellicor::Managers::GrandManager;

std::shared_ptr<PersistentData> pastFirstPlay(std::int64_t inNowTicks, int inKnownUpTo) {
    TestSupport::BoardRecord built;
    built.savedAt(inNowTicks).pastFirstPlay().room(GameController::MAX_CREATURES).knowUpTo(inKnownUpTo);
    PersistentData& d = built.data();
    d.launchedTimes = 1;
    d.timePlayed = 600.0f;
    d.spawnTimeLeft = 10.0f;
    return built.record();
}

void knowUpTo(PersistentData& inData, int inLevel) {
    TestSupport::BoardRecord::knowUpTo(inData, inLevel);
}

void put(PersistentData& inData, int inWorld, int inSlot, int inLevel, BranchType inBranch) {
    TestSupport::BoardRecord::put(inData, inWorld, inSlot, inLevel, inBranch);
}

// The inner braces select the initializer_list constructor, which overload resolution prefers
// here; without them this constructor would delegate to itself.
Listen::Listen(Vellicor::Observer::MailEnum inName) : Listen({inName}) {}

Listen::Listen(std::initializer_list<Vellicor::Observer::MailEnum> inNames)
    : names_(inNames), sink_(std::make_shared<Sink>()) {
    // One sink serves all the names, so mails of different names land in a single vector.
    for (const auto name : names_)
        GrandManager::Publisher().addSub(name, sink_);
}

// Unsubscribes by the sink's raw address, once for each name subscribed; names_ is kept for this.
Listen::~Listen() {
    for (const auto name : names_)
        GrandManager::Publisher().removeSub(name, sink_.get());
}

std::vector<Vellicor::Observer::MailEnum> Listen::names() const {
    std::vector<Vellicor::Observer::MailEnum> out;
    for (const auto& mail : sink_->mails)
        out.push_back(mail.name);
    return out;
}

BoardWorld::BoardWorld(const Seed& inSeed, bool inStarted) {
    auto record = pastFirstPlay(test.clock().localTicks());
    // The seed runs after the defaults are set, so a test can override them. An empty function is
    // skipped, as calling it would throw.
    if (inSeed) inSeed(*record);
    // Written before the manager exists, so whichever later step loads the save finds this record.
    write(record);
    Engine::GameObject& manager = runtime().createObject("PersistentManager");
    // One board world at a time: a second persistent manager would destroy itself.
    GameData::GameDataManager* coordinator = manager.AddComponent<PersistentDataManager>().coordinator();
    if (!coordinator) throw std::logic_error("a second BoardWorld while one lives");
    coordinator->StartGame(inStarted);
    runtime().registerScene(Scenes::SceneMainName, Scenes::buildSceneMain);
    runtime().loadScene(Scenes::SceneMainName);
    frames(1);
}

BoardWorld::~BoardWorld() {
    // This body runs before the member `test` is destroyed, so the tick still has a runtime around
    // it.
    GrandManager::Publisher().tick();
}

void BoardWorld::seconds(float inSeconds) {
    // Rounds up to whole frames, less a thousandth of a frame so that float error just above an
    // integer adds no extra one: 0.5 s gives ceil(29.999) = 30, and 0.51 s gives ceil(30.599) =
    // 31.
    frames(static_cast<int>(std::ceil(inSeconds * 60.0f - 1e-3f)));
}

void BoardWorld::write(const std::shared_ptr<PersistentData>& inRecord) {
    runtime().files().write(runtime().files().persistentDataPath() + "/state.json", inRecord->toJson());
}

std::shared_ptr<PersistentData> BoardWorld::onDisk() {
    const auto text = runtime().files().read(runtime().files().persistentDataPath() + "/state.json");
    // A missing file gives null. The failure text of readRecord is dropped, so the caller sees
    // just the returned pointer.
    if (!text) return nullptr;
    std::string failure;
    return GameData::Controllers::Operations::LoadOperation::readRecord(*text, failure);
}

CreatureMover* BoardWorld::at(int inWorld, int inSlot, BranchType inBranch) {
    return GameController::moverAt(gc().gridOfBranch(inBranch), inWorld, inSlot);
}

std::vector<CreatureMover*> BoardWorld::ofLevel(int inWorld, int inLevel, BranchType inBranch) {
    std::vector<CreatureMover*> out;
    for (int s = 0; s < GameController::SLOTS; ++s)
        if (CreatureMover* m = at(inWorld, s, inBranch); m && m->creatureLevel == inLevel) out.push_back(m);
    return out;
}

void BoardWorld::place(CreatureMover& inMover, Engine::Vector2 inAt) {
    // Its walk would carry it back; it stays where it is put until it picks its next target.
    Engine::Tweens::Kill(inMover.transform());
    inMover.transform().setPosition({inAt.x, inAt.y, 0.0f});
    inMover.targetPosition = inAt;
}

namespace {

Engine::Vector2 screenOf(Engine::Vector2 inAt) {
    // Pointer input is in screen coordinates while tests think in board points on the plane z = 0.
    // The main camera is dereferenced, so a scene with one must be loaded.
    return Engine::Camera::main()->WorldToScreenPoint({inAt.x, inAt.y, 0.0f});
}

}  // namespace

void BoardWorld::press(Engine::Vector2 inAt) {
    runtime().input().pointerDown(0, screenOf(inAt));
    frames(1);
}

void BoardWorld::release(Engine::Vector2 inAt) {
    runtime().input().pointerUp(0, screenOf(inAt));
    frames(1);
}

void BoardWorld::moveTo(Engine::Vector2 inAt) {
    runtime().input().pointerMove(0, screenOf(inAt));
    frames(1);
}

int BoardWorld::occupied(int inWorld, BranchType inBranch) {
    int n = 0;
    for (int s = 0; s < GameController::SLOTS; ++s)
        n += at(inWorld, s, inBranch) ? 1 : 0;
    return n;
}

::testing::AssertionResult BoardWorld::consistent() {
    // Stops at the first mismatch, so the message names one place even if several differ.
    for (auto branch : {BranchType::science, BranchType::culture, BranchType::war})
        for (int w = 0; w < GameController::WORLDS; ++w) {
            // Worlds 0 to 4 are shared and live in the science grid; from 5 on each branch has its
            // own. Culture world 3 must therefore be empty, while culture world 6 is checked
            // against culture's save.
            const bool ownGrid = branch == BranchType::science || w >= 5;
            const WorldStruct& saved =
                gc().savedOfBranch(w < 5 ? BranchType::science : branch)[static_cast<std::size_t>(w)];
            int count = 0;
            for (int s = 0; s < GameController::SLOTS; ++s) {
                const CreatureMover* m = at(w, s, branch);
                if (!ownGrid) {
                    if (m)
                        return ::testing::AssertionFailure()
                               << "a creature in a shared world of another branch";
                    continue;
                }
                // A negative level marks an empty saved slot, so level 0 counts as occupied.
                const int level = saved.creaturesArray[static_cast<std::size_t>(s)].level;
                count += level >= 0 ? 1 : 0;
                if ((m != nullptr) != (level >= 0))
                    return ::testing::AssertionFailure()
                           << "world " << w << " slot " << s << ": cell and saved slot differ";
                // A creature already marked toDeath fails even when its id and level agree with
                // the save.
                if (m && (m->creatureId != s || m->creatureLevel != level || m->toDeath))
                    return ::testing::AssertionFailure()
                           << "world " << w << " slot " << s << ": wrong creature";
            }
            // Shared worlds seen from another branch are left out, because their slots were never
            // counted.
            if (ownGrid && count != saved.creaturesNum)
                return ::testing::AssertionFailure()
                       << "world " << w << ": count " << saved.creaturesNum << " for " << count;
        }
    return ::testing::AssertionSuccess();
}

}  // namespace BoardTest
