// The merge board at its fullest: all seven worlds, the three branches of worlds 5 and 6, every slot
// of every row filled (220 creatures). Measured: a frame of the whole game scene, the game logic's share
// of it (the board controller's heartbeat and every creature's step), and applying an offline span of
// one minute against one of thirty days.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/GameSceneBench.h"
#include "game/board/BoardGeometry.h"
#include "game/board/CreatureMover.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/time/Clock.h"
#include "tests/records/BoardRecord.h"

namespace {

using Vellicor::Models::PersistentData;

constexpr int kWorlds = BoardGeometry::WORLDS;
constexpr int kSlots = BoardGeometry::SLOTS;
constexpr double kFrame = Bench::GameSceneBench::FRAME;
constexpr std::int64_t kTicksPerSecond = 10'000'000;

std::shared_ptr<PersistentData> fullBoard(std::int64_t inNowTicks, bool inFilled) {
    TestSupport::BoardRecord built;
    built.savedAt(inNowTicks).pastFirstPlay().room(kSlots).knowEveryLevel();
    if (inFilled) built.fill(TestSupport::BoardRecord::Rows::Played);
    built.data().worldUnlocked = 6;
    built.data().upgradesData.piggyBank = 2;
    return built.record();
}

// One game scene over the full board (or an empty one), entered as the loader leaves it.
class FullBoard : public Bench::GameSceneBench {
public:
    explicit FullBoard(bool inFilled = true)
        : GameSceneBench("board_bench",
                         [inFilled](std::int64_t inNow) { return fullBoard(inNow, inFilled); }) {}

    GameController& gc() { return *GameController::instance; }
};

void BM_FullBoardFrame(benchmark::State& state) {
    FullBoard board;
    state.counters["creatures"] = board.creatures();
    for (auto _ : state)
        board.runtime().frame(kFrame);
    state.counters["creatures_after"] = board.creatures();
}
BENCHMARK(BM_FullBoardFrame)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// The same scene with an empty board (one egg): what the engine and the HUD cost without creatures.
void BM_EmptyBoardFrame(benchmark::State& state) {
    FullBoard board(false);
    for (auto _ : state)
        board.runtime().frame(kFrame);
    state.counters["creatures"] = board.creatures();
}
BENCHMARK(BM_EmptyBoardFrame)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// The game logic alone: the steps of the board controller and of every creature, as a frame runs them
// (frame time and tweens advance through a real frame every 60 steps, so income and walks keep going).
void BM_FullBoardLogic(benchmark::State& state) {
    FullBoard board;
    std::vector<CreatureMover*> movers;
    for (const auto* grid :
         {&board.gc().creaturesArray, &board.gc().creaturesArrayCulture, &board.gc().creaturesArrayWar})
        for (int w = 0; w < kWorlds; ++w)
            for (int s = 0; s < kSlots; ++s)
                if (CreatureMover* m = GameController::moverAt(*grid, w, s)) movers.push_back(m);
    int step = 0;
    for (auto _ : state) {
        board.gc().Update();
        for (CreatureMover* m : movers)
            if (!m->toDeath) m->Update();
        if (++step % 60 == 0) {
            state.PauseTiming();
            board.runtime().frame(kFrame);
            state.ResumeTiming();
        }
    }
    state.counters["creatures"] = static_cast<double>(movers.size());
}
BENCHMARK(BM_FullBoardLogic)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// Resuming after an offline span: every timer, the laboratory's stored DNA, the piggy bank, the egg
// refill and the income recount.
void BM_Offline(benchmark::State& state) {
    FullBoard board;
    const auto seconds = static_cast<std::int64_t>(state.range(0));
    for (auto _ : state) {
        board.gc()._dataManager->lastLoginTime = board.clock().localTicks() - seconds * kTicksPerSecond;
        board.runtime().setApplicationPaused(false);
    }
    state.counters["offline_s"] = static_cast<double>(seconds);
}
BENCHMARK(BM_Offline)->Arg(60)->Arg(30 * 24 * 3600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
