#pragma once

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "tests/support/TempDir.h"

namespace TestSupport {

// An engine runtime for one test: fake clock, seeded fake random numbers, a temporary data folder.
class TestRuntime {
public:
    explicit TestRuntime(double unixSeconds = 1'767'225'600.0, std::uint32_t seed = 1);

    Engine::Runtime& runtime() { return *runtime_; }
    Engine::FakeClock& clock() { return *clock_; }
    Engine::FakeRandom& random() { return *random_; }
    const TempDir& dataDir() const { return dir_; }
    void frames(int count) { runtime_->frames(count); }

private:
    TempDir dir_;
    Engine::FakeClock* clock_;
    Engine::FakeRandom* random_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace TestSupport
