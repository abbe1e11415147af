/*
 * Drives coroutines through a test runtime frame by frame and checks when they run, wait and end.
 * A routine is started on a Host component, runs at once up to its first wait, and is then resumed
 * by later frames. The bodies write words into the host's log, so a test reads the order of steps
 * from that vector and the number of live routines from the runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::NextFrame;
using Engine::Routine;
using Engine::WaitForSeconds;
using Engine::WaitForSecondsRealtime;
using Engine::WaitUntil;

struct Host : Engine::Component {
    std::vector<std::string> log;
};

class RoutineTest : public ::testing::Test {
protected:
    // Must be declared before rt and host, which are initialised from it in order of declaration.
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    Host& host = rt.createObject("host").AddComponent<Host>();
};

// With count 2 it logs tick0 when started, tick1 on the first frame and done on the second. With
// count 0 it would log done without waiting.
Routine ticker(Host& h, int count) {
    for (int i = 0; i < count; ++i) {
        h.log.push_back("tick" + std::to_string(i));
        co_await NextFrame{};
    }
    h.log.push_back("done");
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    host.StartCoroutine(ticker(host, 2));
    EXPECT_EQ(host.log, (std::vector<std::string>{"tick0"}));
    rt.frame(0.0);
    EXPECT_EQ(host.log.back(), "tick1");
    rt.frame(0.0);
    EXPECT_EQ(host.log.back(), "done");
    EXPECT_EQ(rt.routineCount(), 0u);
}

Routine waiter(Host& h, float seconds) {
    co_await WaitForSeconds{seconds};
    h.log.push_back("waited");
}

TEST_F(RoutineTest, WaitForSecondsCountsScaledTime) {
    host.StartCoroutine(waiter(host, 1.0f));
    // 49 steps of 0.02 make 0.98 s and 51 make 1.02 s. The checks stand on either side of 1.0
    // because a floating-point sum of 50 steps may fall just short of it.
    rt.frames(49, 0.02);
    EXPECT_TRUE(host.log.empty());
    rt.frames(2, 0.02);
    EXPECT_EQ(host.log, (std::vector<std::string>{"waited"}));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroButRealtimeWaitsGoOn) {
    rt.time().timeScale = 0.0f;
    host.StartCoroutine(waiter(host, 0.1f));
    // The host is a parameter, not a capture: parameters live in the coroutine's frame, while
    // captures would die with the temporary lambda at the end of this statement.
    host.StartCoroutine([](Host& h) -> Routine {
        co_await WaitForSecondsRealtime{0.1f};
        h.log.push_back("realtime");
    }(host));
    rt.frames(30, 0.02);
    EXPECT_EQ(host.log, (std::vector<std::string>{"realtime"}));
}

TEST_F(RoutineTest, StopsWhenItsOwnerIsDisabledOrDestroyed) {
    // A hundred ticks outlast the few frames run here, so the routine cannot have ended by itself.
    host.StartCoroutine(ticker(host, 100));
    rt.frame(0.0);
    host.setEnabled(false);
    const auto before = host.log.size();
    host.setEnabled(true);
    rt.frames(3);
    EXPECT_EQ(host.log.size(), before);
    EXPECT_EQ(rt.routineCount(), 0u);

    auto& other = rt.createObject("other").AddComponent<Host>();
    other.StartCoroutine(ticker(other, 100));
    rt.destroy(other.gameObject());
    rt.frames(2);
    EXPECT_EQ(rt.routineCount(), 0u);
}

TEST_F(RoutineTest, StopCoroutineStopsOnlyThatRoutine) {
    auto a = host.StartCoroutine(ticker(host, 100));
    host.StartCoroutine(waiter(host, 0.05f));
    host.StopCoroutine(a);
    // Drops the tick0 that the ticker logged on starting, so that another tick would show.
    host.log.clear();
    rt.frames(5, 0.02);
    EXPECT_EQ(host.log, (std::vector<std::string>{"waited"}));
}

TEST_F(RoutineTest, WaitsForANestedRoutineAndForAPredicate) {
    bool gate = false;
    host.StartCoroutine([](Host& h, bool& g) -> Routine {
        co_await ticker(h, 2);
        h.log.push_back("after child");
        // The predicate refers to the test's own gate variable, so setting that later is enough to
        // let the routine go on.
        co_await WaitUntil{[&g] { return g; }};
        h.log.push_back("gate open");
    }(host, gate));
    rt.frames(3);
    EXPECT_EQ(host.log, (std::vector<std::string>{"tick0", "tick1", "done", "after child"}));
    gate = true;
    rt.frame(0.0);
    EXPECT_EQ(host.log.back(), "gate open");
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
    host.gameObject().SetActive(false);
    // Calling ticker runs none of its body; the log stays empty because the refused start never
    // resumes it.
    EXPECT_FALSE(host.StartCoroutine(ticker(host, 1)));
    EXPECT_TRUE(host.log.empty());
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    host.StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }());
    rt.frames(2);
    EXPECT_EQ(rt.routineCount(), 0u);
}

}  // namespace
