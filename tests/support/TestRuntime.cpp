/*
 * Builds a Runtime on a temporary folder with a fake clock and seeded random source.
 */
#include "tests/support/TestRuntime.h"

namespace TestSupport {

TestRuntime::TestRuntime(double unixSeconds, std::uint32_t seed) {
    auto clock = std::make_unique<Engine::FakeClock>(unixSeconds);
    auto random = std::make_unique<Engine::FakeRandom>(seed);
    // Taken before the moves below, which leave the local pointers empty.
    clock_ = clock.get();
    random_ = random.get();
    Engine::Runtime::Options options;
    options.dataDir = dir_.path();
    options.clock = std::move(clock);
    options.random = std::move(random);
    runtime_ = std::make_unique<Engine::Runtime>(std::move(options));
}

}  // namespace TestSupport
