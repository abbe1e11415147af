/*
 * Checks the queue that carries work to a later frame on the main thread. Tests post closures to
 * DeferredWork, step frames and compare what ran, in which order, through `log`. They cover posts
 * made from inside a running frame or running work, work tied to an owner's lifetime, posts after
 * the runtime has gone, and posts from several threads at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DeferredWork.h"
#include "platform/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

using Log = std::vector<std::string>;

class DeferredWorkTest : public ::testing::Test {
protected:
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    Engine::DeferredWork& work = rt.deferredWork();
    Log log;

    // The returned closure owns its text but reaches `log` through the fixture, so it must not run
    // after the fixture is gone.
    Engine::DeferredWork::Work note(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }
};

TEST_F(DeferredWorkTest, WorkRunsOnTheNextFrameInPostingOrderNeverInsideThePost) {
    work.post(note("a"));
    work.post(note("b"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(work.pendingCount(), 2u);
    test.frames(1);
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(work.pendingCount(), 0u);
    test.frames(1);
    EXPECT_EQ(log, (Log{"a", "b"})) << "each item runs once";
}

TEST_F(DeferredWorkTest, WorkPostedByRunningWorkWaitsForTheNextFrame) {
    work.post([&] {
        log.push_back("first");
        work.post(note("second"));
    });
    test.frames(1);
    EXPECT_EQ(log, Log{"first"});
    test.frames(1);
    EXPECT_EQ(log, (Log{"first", "second"}));
}

// Posted from every step of a frame, before and after the drain: nothing runs in the frame it was
// posted in, everything in the next.
TEST_F(DeferredWorkTest, WorkPostedDuringAFrameRunsInTheNextWhateverTheStep) {
    struct Poster : Engine::Component {
        Engine::DeferredWork* work = nullptr;
        Log* log = nullptr;
        void post(const char* hook) {
            // The hooks other than Start run again in the second frame. Posting in frame 1 alone
            // keeps the expected list to one entry per hook.
            if (Engine::Time::frameCount() != 1) return;
            // The pointer and the finished text are copied into the closure, so it needs nothing
            // from the component when it runs a frame later.
            work->post([log = log, what = std::string(hook) + "@1"] { log->push_back(what); });
        }
        void FixedUpdate() override { post("fixed"); }
        void Start() override { post("start"); }
        void Update() override { post("update"); }
        void LateUpdate() override { post("late"); }
    };
    rt.time().fixedDeltaTime = 1.0f / 60.0f;
    auto& poster = rt.createObject("poster").AddComponent<Poster>();
    poster.work = &work;
    poster.log = &log;
    test.frames(1);
    // The message after << is evaluated on failure alone, when the log has an entry, so front() is
    // not called on an empty vector.
    EXPECT_TRUE(log.empty()) << log.front();
    test.frames(1);
    EXPECT_EQ(log, (Log{"fixed@1", "start@1", "update@1", "late@1"}));
}

TEST_F(DeferredWorkTest, WorkBoundToAnOwnerIsSkippedOnceTheOwnerIsGone) {
    auto kept = std::make_shared<int>(0);
    auto dropped = std::make_shared<int>(0);
    auto droppedByEarlierWork = std::make_shared<int>(0);
    work.post(kept, note("kept"));
    work.post(dropped, note("dropped"));
    // This owner is still alive when the frame begins and goes while the queue is being worked
    // through. The next item is skipped all the same, so the owner has to be checked when an
    // item's turn comes, not once at the start.
    work.post([&] { droppedByEarlierWork.reset(); });
    work.post(droppedByEarlierWork, note("dropped by earlier work"));
    dropped.reset();
    test.frames(1);
    EXPECT_EQ(log, Log{"kept"});
}

TEST(DeferredWorkLifetime, WorkQueuedWhenTheRuntimeGoesIsDroppedAndLaterPostsToo) {
    auto test = std::make_unique<TestSupport::TestRuntime>();
    const std::weak_ptr<Engine::DeferredWork> handle = test->runtime().deferredWork().handle();
    auto token = std::make_shared<int>(0);
    bool ran = false;
    // The copy of `token` inside the closure raises its count to 2, so a count of 1 later proves
    // that the closure was destroyed.
    test->runtime().deferredWork().post([&ran, token] { ran = true; });
    test.reset();
    EXPECT_EQ(token.use_count(), 1) << "the queued work is destroyed with the runtime";
    EXPECT_FALSE(ran);
    EXPECT_TRUE(handle.expired());
    // The static post takes the weak handle, so a caller can still use it after the runtime has
    // gone and learns from false that the work was not taken.
    EXPECT_FALSE(Engine::DeferredWork::post(handle, [&ran] { ran = true; }));
}

// ThreadSanitizer runs this one (its name holds "Thread"): posts race the main thread's frames.
TEST_F(DeferredWorkTest, WorkPostedFromOtherThreadsRunsOnTheMainThreadInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 200;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::atomic<int> finished{0};
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t, handle = work.handle()] {
                // `i` and `t` are copied into the work because it runs later, when the loop has
                // moved on. `seen` needs no lock as long as the work runs on the main thread,
                // which `offMain` checks.
                for (int i = 0; i < kPosts; ++i)
                    Engine::DeferredWork::post(handle, [&, t, i] {
                        if (std::this_thread::get_id() != mainThread) ++offMain;
                        seen[static_cast<std::size_t>(t)].push_back(i);
                    });
                // Counted after the thread's last post, so once the loop below sees all four,
                // every post has been made.
                ++finished;
            });
        }
        while (finished < kThreads)
            test.frames(1);
    }
    // Runs what was posted after the last frame of the loop had taken its work.
    test.frames(1);
    EXPECT_EQ(offMain, 0);
    std::vector<int> expected(kPosts);
    for (int i = 0; i < kPosts; ++i)
        expected[static_cast<std::size_t>(i)] = i;
    // Each thread must show 0 to 199 in order. How the threads mix with each other is left open.
    for (const auto& s : seen)
        EXPECT_EQ(s, expected);
}

}  // namespace
