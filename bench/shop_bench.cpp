// The creature shop with every one of its 42 rows on offer (highest level 42, the shuttle done), over
// the fullest board (every slot of every world and branch filled). Measured: the frame in which the shop
// first opens and builds its rows and headers, a later opening (every row refreshed), and a frame of
// the whole game scene once the rows exist, the shop closed and open.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "features/shuttle/ShuttleSubstageEnum.h"
#include "game/board/GameController.h"
#include "game/save/GameDataManager.h"
#include "game/save/LoadOperation.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "scenes/SceneMain.h"
#include "ui/hud/UIIngame.h"
#include "ui/shops/UIBuyEvo.h"

namespace {

using Vellicor::Models::PersistentData;

constexpr int kWorlds = 7;
constexpr int kSlots = 20;
constexpr int kTemplates = 43;
constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<PersistentData> lateGame(std::int64_t inNowTicks) {
    auto d = GameData::Controllers::Operations::LoadOperation::freshRecord();
    d->tutorialStep = TutorialStep::disable;
    d->firstEggClicked = d->secondEggClicked = d->mergedFirstTime = true;
    d->evoMaxLevel = d->evoMaxLevelAllTime = 42;
    d->worldUnlocked = 6;
    d->maxCreaturesNum = kSlots;
    d->lastLoginTime = inNowTicks;
    d->isMusicSetUp = d->isSoundSetUp = true;
    d->Coins(1e30f);
    for (auto* known :
         {&d->creaturesInvent, &d->creaturesInventCulture, &d->creaturesInventWar, &d->creaturesInventAllTime,
          &d->creaturesInventCultureAllTime, &d->creaturesInventWarAllTime})
        known->assign(kTemplates, true);
    d->shuttle.merge();
    for (auto& stage : d->shuttle.stages)
        stage.substageType = ShuttleSubstageEnum::completed;
    for (auto* branch : {&d->worldData, &d->worldDataCulture, &d->worldDataWar}) {
        const bool science = branch == &d->worldData;
        branch->assign(kWorlds, WorldStruct{});
        for (int w = 0; w < kWorlds; ++w) {
            WorldStruct& world = (*branch)[static_cast<std::size_t>(w)];
            const bool filled = science || w >= 5;
            for (int s = 0; s < kSlots; ++s)
                world.creaturesArray.push_back(CreatureStruct{filled ? 6 * w + 1 + s % 6 : -1, s});
            world.creaturesNum = filled ? kSlots : 0;
        }
    }
    return d;
}

// One game scene over the late-game board, entered as the loader leaves it.
class LateGame {
public:
    LateGame()
        : dir_(std::filesystem::temp_directory_path() /
               ("shop_bench_" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(dir_);
        Engine::Log::setConsole(false);
        Engine::Runtime::Options options;
        options.dataDir = dir_.string();
        auto clock = std::make_unique<Engine::FakeClock>();
        Engine::FakeClock& fake = *clock;
        options.clock = std::move(clock);
        options.random = std::make_unique<Engine::Random>(7u);
        runtime_ = std::make_unique<Engine::Runtime>(std::move(options));
        runtime_->files().write(runtime_->files().persistentDataPath() + "/state.json",
                                lateGame(fake.localTicks())->toJson());
        runtime_->createObject("PersistentManager")
            .AddComponent<PersistentDataManager>()
            .coordinator()
            ->StartGame(true);
        runtime_->registerScene(Scenes::SceneMainName, Scenes::buildSceneMain);
        runtime_->loadScene(Scenes::SceneMainName);
        runtime_->frames(2, kFrame);
    }
    ~LateGame() {
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;

    Engine::Runtime& runtime() { return *runtime_; }
    UIIngame& hud() { return *GameController::hud(); }
    UIBuyEvo& shop() { return *hud().uiBuyEvo.get(); }
    // The HUD button's action and the frame that follows, in which the shop starts.
    void open() {
        hud().ShowEvoShop();
        runtime_->frame(kFrame);
    }
    void close() {
        shop().Hide();
        runtime_->frame(kFrame);
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

// A fresh scene per iteration, made outside the timing: the shop has never been opened.
void BM_OpenCreatureShopFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<LateGame>();
        state.ResumeTiming();
        game->open();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCreatureShopFirstTime)->Iterations(20)->Unit(benchmark::kMicrosecond);

// The rows exist: opening refreshes every row and header (and saves locally when closed, not timed).
void BM_ReopenCreatureShop(benchmark::State& state) {
    LateGame game;
    game.open();
    for (auto _ : state) {
        state.PauseTiming();
        game.close();
        state.ResumeTiming();
        game.open();
    }
}
BENCHMARK(BM_ReopenCreatureShop)->Iterations(200)->Unit(benchmark::kMicrosecond);

// A frame of the full board with the shop's rows built, the shop closed or open.
void BM_FullBoardFrameWithShopRows(benchmark::State& state) {
    LateGame game;
    game.open();
    if (state.range(0) == 0) game.close();
    for (auto _ : state)
        game.runtime().frame(kFrame);
    state.counters["shop_open"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FullBoardFrameWithShopRows)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
