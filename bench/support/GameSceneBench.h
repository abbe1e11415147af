#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/save/PersistentData.h"

namespace Engine {
class FakeClock;
class Runtime;
}  // namespace Engine

namespace Bench {

// The benches' game scene: a runtime with a fake clock in a folder of its own, over a saved record
// made for the clock's "now", entered as the loader leaves it (the game started, two frames run).
class GameSceneBench {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    using RecordFor =
        std::function<std::shared_ptr<Vellicor::Models::PersistentData>(std::int64_t inNowTicks)>;

    GameSceneBench(const std::string& inName, const RecordFor& inRecord);
    ~GameSceneBench();
    GameSceneBench(const GameSceneBench&) = delete;
    GameSceneBench& operator=(const GameSceneBench&) = delete;

    Engine::Runtime& runtime() { return *runtime_; }
    Engine::FakeClock& clock() { return *clock_; }
    // The creatures on the board, in every grid.
    int creatures() const;

private:
    std::filesystem::path dir_;
    Engine::FakeClock* clock_ = nullptr;
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Bench
