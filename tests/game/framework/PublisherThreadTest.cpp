/*
 * Runs the mail bus and the GrandManager locator with real threads. Workers only post; sending and
 * draining stay on the main thread, so the subscribers need no locks. Since a newer posting
 * replaces a queued one, the tests check the last value and the order, and count deliveries only
 * where the timing is fixed. The last test starts several threads on the locator's first use and
 * expects a single instance.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Publisher.h"
#include "platform/log/LogCapture.h"

namespace {

using Vellicor::Managers::GrandManager;
using Vellicor::Observer::ISubcriber;
using Vellicor::Observer::Mail;
using Vellicor::Observer::MailEnum;
using Vellicor::Observer::Publisher;

// Checks that the values under each name strictly rise, so a repeated delivery counts as out of
// order just like an older one. It has no lock and relies on being called from the main thread
// only.
struct Counter : ISubcriber {
    void sendMail(const Mail& inMail) override {
        const int value = inMail.data.as<int>();
        // A name not seen before starts at 0 here, so the first value sent has to be at least 1
        // unless the test sets a lower start.
        int& last = lastSeen[inMail.name];
        if (value <= last) ++outOfOrder;
        last = value;
        ++deliveries;
    }
    std::map<MailEnum, int> lastSeen;
    int outOfOrder = 0;
    int deliveries = 0;
};

// Worker threads post while the main thread drains and sends; each worker posts its own name with a
// rising count, so the queue may drop older postings but never the newest, nor deliver out of order.
TEST(PublisherThreadTest, PostingFromSeveralThreadsWhileTheMainThreadDrains) {
    Publisher bus;
    auto counter = std::make_shared<Counter>();
    const std::vector<MailEnum> names = {MailEnum::HAS_FRESH_SAVE, MailEnum::INTERSTITIAL_SHOWED,
                                         MailEnum::INTERSTITIAL_FAILED, MailEnum::ADMOB_HandleReward};
    for (const MailEnum name : names) {
        counter->lastSeen[name] = -1;
        bus.addSub(name, counter);
    }
    auto copies = std::make_shared<Counter>();
    // No start value is set for this counter: the frame numbers begin at 1, which is above the
    // default 0.
    bus.addSub(MailEnum::TICK | MailEnum::AFTER_TICK, copies);

    constexpr int kPosts = 2000;
    // Set to the full count before any worker starts, so the loop below can't see zero too early.
    std::atomic<int> running{static_cast<int>(names.size())};
    std::vector<std::thread> workers;
    for (const MailEnum name : names) {
        // The name is captured by value because the loop variable changes with each round. The bus
        // and the counter are captured by reference, which holds because the workers are joined
        // before either goes out of scope.
        workers.emplace_back([&bus, &running, name] {
            for (int i = 1; i <= kPosts; ++i)
                bus.sendToMainThreadMail(name, i);
            --running;
        });
    }
    int frame = 0;
    while (running.load() > 0) {
        // Each round queues one TICK copy and drains it together with whatever the workers have
        // posted, so both kinds of queuing compete for the queue at the same time.
        bus.sendMail(MailEnum::TICK, ++frame);
        bus.tick();
    }
    for (auto& w : workers)
        w.join();
    // A worker may post its last value after the loop's final drain and then bring the count to
    // zero. This drain delivers what is left; without it the check for 2000 could fail now and
    // then.
    bus.tick();

    for (const MailEnum name : names)
        EXPECT_EQ(counter->lastSeen[name], kPosts) << toString(name);
    EXPECT_EQ(counter->outOfOrder, 0);
    EXPECT_EQ(copies->outOfOrder, 0);
}

TEST(PublisherThreadTest, GmPostsFromOtherThreadsReachTheMainThreadDrain) {
    Publisher& bus = GrandManager::Publisher();  // created here, on the main thread
    auto counter = std::make_shared<Counter>();
    counter->lastSeen[MailEnum::CHECK_OFFERWALL] = -1;
    bus.addSub(MailEnum::CHECK_OFFERWALL, counter);
    std::thread poster([] {
        for (int i = 1; i <= 100; ++i)
            Vellicor::Managers::GM::sendMailMainThread(MailEnum::CHECK_OFFERWALL, i);
    });
    // Joining before the drain fixes the timing: all 100 postings are queued under one name, so
    // they collapse into a single delivery carrying 100.
    poster.join();
    bus.tick();
    EXPECT_EQ(counter->lastSeen[MailEnum::CHECK_OFFERWALL], 100);
    EXPECT_EQ(counter->deliveries, 1);
    // This bus outlives the test, so without the removal the counter would go on receiving mail
    // from later tests.
    bus.removeSub(MailEnum::CHECK_OFFERWALL, counter.get());
}

// Runs in a fresh process so that this is really the first use of the locator.
TEST(GrandManagerThreadTest, ConcurrentFirstUseBuildsOneInstance) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Engine::LogCapture capture;
            constexpr int kThreads = 8;
            std::atomic<bool> go{false};
            std::vector<GrandManager*> seen(kThreads, nullptr);
            std::vector<std::thread> threads;
            for (int t = 0; t < kThreads; ++t) {
                threads.emplace_back([&, t] {
                    // Holds the threads back until all of them exist, so that their first calls to
                    // getInst fall as close together as possible.
                    while (!go.load())
                        std::this_thread::yield();
                    // Each thread writes only its own slot of a vector sized beforehand, and the
                    // slots are read after the joins, so no lock is needed.
                    seen[static_cast<std::size_t>(t)] = &GrandManager::getInst();
                });
            }
            go = true;
            for (auto& t : threads)
                t.join();
            int built = 0;
            for (const std::string& line : capture.lines())
                built += line == "info: new GrandManager" ? 1 : 0;
            bool same = true;
            for (GrandManager* p : seen)
                same = same && p == seen.front() && p != nullptr;
            std::fprintf(stderr, "built %d same %d\n", built, same ? 1 : 0);
            std::exit(built == 1 && same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "built 1 same 1");
}

}  // namespace
