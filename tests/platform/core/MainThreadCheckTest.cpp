#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

// The rule holds in release builds too, so a call from another thread stops the program instead of
// corrupting the scene, and the line it leaves says how to fix the call.
TEST(MainThreadCheckDeathTest, AFrameRunOffTheMainThreadStopsWithHowToFixIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            TestSupport::TestRuntime test;
            std::thread other([&test] { test.runtime().frame(1.0 / 60.0); });
            other.join();
        },
        "called off the main thread.*deferredWork\\(\\)\\.post");
}

TEST(MainThreadCheckDeathTest, TheEngineWithoutARuntimeStopsSayingSo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Engine::Runtime::current(), "No engine Runtime is running");
}

}  // namespace
