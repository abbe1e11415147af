// The creature shop with every one of its 42 rows on offer (highest level 42, the shuttle done), over
// the fullest board (every slot of every world and branch filled). Measured: the frame in which the shop
// first opens and builds its rows and headers, a later opening (every row refreshed), and a frame of
// the whole game scene once the rows exist, the shop closed and open.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/support/GameSceneBench.h"
#include "features/shuttle/ShuttleSubstageEnum.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "tests/records/BoardRecord.h"
#include "ui/hud/UIIngame.h"
#include "ui/shops/UIBuyEvo.h"

namespace {

using Bench::GameSceneBench;
using Vellicor::Models::PersistentData;

// Every level reached and known, the shuttle done, coins to spare, and the fullest board.
std::shared_ptr<PersistentData> lateGame(std::int64_t inNowTicks) {
    TestSupport::BoardRecord built;
    built.savedAt(inNowTicks).pastFirstPlay().room(BoardGeometry::SLOTS).knowEveryLevel();
    built.fill(TestSupport::BoardRecord::Rows::Played);
    PersistentData& d = built.data();
    d.worldUnlocked = 6;
    d.Coins(1e30f);
    d.shuttle.merge();
    for (auto& stage : d.shuttle.stages)
        stage.substageType = ShuttleSubstageEnum::completed;
    return built.record();
}

// One game scene over the late-game board, entered as the loader leaves it.
class LateGame : public Bench::GameSceneBench {
public:
    LateGame() : GameSceneBench("shop_bench", lateGame) {}

    UIIngame& hud() { return *GameController::hud(); }
    UIBuyEvo& shop() { return *hud().uiBuyEvo.get(); }
    // The HUD button's action and the frame that follows, in which the shop starts.
    void open() {
        hud().ShowEvoShop();
        runtime().frame(FRAME);
    }
    void close() {
        shop().Hide();
        runtime().frame(FRAME);
    }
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
        game.runtime().frame(GameSceneBench::FRAME);
    state.counters["shop_open"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FullBoardFrameWithShopRows)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
