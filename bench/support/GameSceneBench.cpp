/*
 * Builds a running game scene in a temporary folder for the benches and counts its creatures. The
 * constructor writes the saved record before starting the game, then registers, loads and steps
 * the main scene. The fake clock and the fixed random seed keep runs comparable.
 */
#include "bench/support/GameSceneBench.h"

#include <random>
#include <system_error>

#include "game/board/BoardGeometry.h"
#include "game/board/GameController.h"
#include "game/save/GameDataManager.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "scenes/SceneMain.h"

namespace Bench {

// The random suffix keeps benches that run at the same time in separate folders.
GameSceneBench::GameSceneBench(const std::string& inName, const RecordFor& inRecord)
    : dir_(std::filesystem::temp_directory_path() / (inName + "_" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(dir_);
    Engine::Log::setConsole(false);
    Engine::Runtime::Options options;
    options.dataDir = dir_.string();
    auto clock = std::make_unique<Engine::FakeClock>();
    // The runtime options take the clock over on the next line; this pointer stays for clock() and
    // for the record's "now".
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.random = std::make_unique<Engine::Random>(7u);
    runtime_ = std::make_unique<Engine::Runtime>(std::move(options));
    runtime_->files().write(runtime_->files().persistentDataPath() + "/state.json",
                            inRecord(clock_->localTicks())->toJson());
    runtime_->createObject("PersistentManager")
        .AddComponent<PersistentDataManager>()
        .coordinator()
        ->StartGame(true);
    runtime_->registerScene(Scenes::SceneMainName, Scenes::buildSceneMain);
    runtime_->loadScene(Scenes::SceneMainName);
    runtime_->frames(2, FRAME);
}

GameSceneBench::~GameSceneBench() {
    // The runtime goes first, while its data folder still exists; errors from the removal are then
    // ignored.
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

int GameSceneBench::creatures() const {
    const GameController& gc = *GameController::instance;
    int n = 0;
    for (const auto* grid : {&gc.creaturesArray, &gc.creaturesArrayCulture, &gc.creaturesArrayWar})
        for (int w = 0; w < BoardGeometry::WORLDS; ++w)
            for (int s = 0; s < BoardGeometry::SLOTS; ++s)
                n += GameController::moverAt(*grid, w, s) ? 1 : 0;
    return n;
}

}  // namespace Bench
