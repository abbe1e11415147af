/*
 * Runs a whole game over a data folder for board tests. A first start makes the host, writes the
 * seeded record through that host's clock and files, and only then loads the scene, because the
 * record has to be on disk before the game starts. A restart leaves out the writing and goes on
 * from what is on disk. Afterwards tests act through script lines and judge the outcome from
 * state.json.
 */
#include "tests/gamesupport/BoardScenario.h"

#include <sstream>

#include "game/board/BoardGeometry.h"
#include "game/board/CreatureMover.h"
#include "game/board/GameController.h"
#include "game/board/WorldStruct.h"
#include "game/save/GameDataManager.h"
#include "game/save/LoadOperation.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/driver/EngineOptions.h"
#include "platform/io/Files.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/tween/Tweens.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/records/BoardRecord.h"

namespace BoardScenarioTest {
namespace {

constexpr int kSlots = BoardGeometry::SLOTS;

// The seed function runs on the result of this, so a test can override what is set here. The
// record carries the host's own clock time as its save time.
std::shared_ptr<PersistentData> record(std::int64_t inNowTicks, bool inPastFirstPlay) {
    TestSupport::BoardRecord built;
    built.savedAt(inNowTicks).room(16).knowUpTo(inPastFirstPlay ? 2 : 0);
    if (inPastFirstPlay) {
        built.pastFirstPlay();
        built.data().timePlayed = 900.0f;
        built.data().spawnTimeLeft = 10.0f;
    }
    return built.record();
}

}  // namespace

void knowUpTo(PersistentData& inData, int inLevel) {
    BoardTest::knowUpTo(inData, inLevel);
}

void put(PersistentData& inData, int inWorld, int inSlot, int inLevel, BranchType inBranch) {
    TestSupport::BoardRecord::put(inData, inWorld, inSlot, inLevel, inBranch);
}

// The world index is used unchecked, so it must name an existing row of the record.
int count(const PersistentData& inData, int inWorld, int inLevel) {
    int n = 0;
    for (const CreatureStruct& slot : inData.worldData[static_cast<std::size_t>(inWorld)].creaturesArray)
        n += slot.level == inLevel ? 1 : 0;
    return n;
}

// The temporary folder is declared before the path, so it already exists when its path is copied.
BoardScenario::BoardScenario(const Seed& inSeed, bool inPastFirstPlay,
                             std::unique_ptr<Engine::Backend> inBackend)
    : ownDir_(std::make_unique<TestSupport::TempDir>()), dataDir_(ownDir_->path()) {
    launch(0, std::move(inBackend));
    // A fresh folder always gets a record, seeded or not.
    writeRecord(
        inSeed ? inSeed : [](PersistentData&) {}, inPastFirstPlay);
    startScene();
}

BoardScenario::BoardScenario(const std::string& inDataDir, const Seed& inSeed) : dataDir_(inDataDir) {
    launch(0, nullptr);
    // A null seed writes nothing and keeps the record of the last run; a seed here always starts
    // from a record past the first play.
    if (inSeed) writeRecord(inSeed, true);
    startScene();
}

void BoardScenario::writeRecord(const Seed& inSeed, bool inPastFirstPlay) {
    Engine::Runtime& rt = host_->runtime();
    auto seeded = record(rt.clock().localTicks(), inPastFirstPlay);
    inSeed(*seeded);
    rt.files().write(rt.files().persistentDataPath() + "/state.json", seeded->toJson());
}

// Start number and hour offset make runs repeatable: the first start is at 12:00 with seed
// 20260101, the first restart at 13:00 with 20260102. The headless flag must be read before the
// back-end is moved into the host.
void BoardScenario::launch(int inHoursLater, std::unique_ptr<Engine::Backend> inBackend) {
    Engine::EngineOptions options;
    options.headless = !inBackend;
    options.dataDir = dataDir_;
    options.seed = 20260101u + static_cast<std::uint32_t>(starts_++);
    Engine::DateTime start;
    Engine::DateTime::TryParseIso("2026-03-01T12:00:00", start);
    options.clock = Engine::DateTime::FromUnixSeconds(start.UnixSeconds() + 3600.0 * inHoursLater);
    host_ = std::make_unique<Scenes::GameHost>(options, std::move(inBackend));
}

void BoardScenario::startScene() {
    Engine::Runtime& rt = host_->runtime();
    // What the loader leaves behind: the persistent manager object and the started flag.
    Engine::GameObject& manager = rt.createObject("PersistentManager");
    manager.AddComponent<PersistentDataManager>().coordinator()->StartGame(true);
    rt.loadScene("SceneMain");
    // One frame is stepped so that callers get a scene that has already run.
    run("frames 1");
}

void BoardScenario::restart() {
    // The old host is destroyed before a new one is made, so two games never run side by side over
    // the folder and the shared GameController instance.
    host_.reset();
    launch(starts_, nullptr);
    startScene();
}

// Gives null when the file does not exist.
std::shared_ptr<PersistentData> BoardScenario::onDisk() {
    Engine::Runtime& rt = host_->runtime();
    const auto text = rt.files().read(rt.files().persistentDataPath() + "/state.json");
    if (!text) return nullptr;
    std::string failure;
    return GameData::Controllers::Operations::LoadOperation::readRecord(*text, failure);
}

// The host is declared last and so goes first, while an owned temporary folder still exists.
BoardScenario::~BoardScenario() = default;

// Answers are joined as they come, with no separator added; an empty script gives an empty text.
std::string BoardScenario::run(const std::string& inScript) {
    std::istringstream in(inScript);
    std::string answers;
    for (std::string line; std::getline(in, line);)
        answers += host_->command(line);
    return answers;
}

std::shared_ptr<PersistentData> BoardScenario::saved() {
    run("pause");
    Engine::Runtime& rt = host_->runtime();
    // Read between pause and resume, so the text is what the pause saved and no later frame can
    // have changed it.
    const auto text = rt.files().read(rt.files().persistentDataPath() + "/state.json");
    run("resume");
    if (!text) return nullptr;
    std::string failure;
    return GameData::Controllers::Operations::LoadOperation::readRecord(*text, failure);
}

// Four columns, filled row by row: slot 5 lands in column 1, row 1, at (-0.63, -1.5). Empty slots
// are skipped but keep their cell. Without a running board nothing happens.
void BoardScenario::spreadOut() {
    GameController* gc = GameController::instance;
    if (!gc) return;
    for (int s = 0; s < kSlots; ++s)
        if (CreatureMover* mover = GameController::moverAt(gc->creaturesArray, 0, s)) {
            const Engine::Vector2 at{-1.9f + 1.27f * static_cast<float>(s % 4),
                                     -3.0f + 1.5f * static_cast<float>(s / 4)};
            // A tween still running would move the object off its cell again, and the target is
            // set below so that the mover does not head for its old goal.
            Engine::Tweens::Kill(mover->transform());
            mover->transform().setPosition({at.x, at.y, 0.0f});
            mover->targetPosition = at;
        }
}

bool BoardScenario::shown(const std::string& inPath) {
    return host_->runtime().find(inPath) != nullptr;
}

}  // namespace BoardScenarioTest
