/*
 * Checks which subscribers of a Publisher hear a mail, in what order and at what moment. sendMail
 * runs the name's subscribers at once and queues a copy for those listening to the name combined
 * with AFTER_TICK, while sendToMainThreadMail only queues. tick drains what both have queued. Most
 * handlers write to the fixture's journal, which the tests compare as a whole and clear between
 * steps, so an extra, missing or misplaced delivery shows up.
 */
#include "game/framework/Publisher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/LogCapture.h"

namespace {

using Vellicor::Observer::ISubcriber;
using Vellicor::Observer::Mail;
using Vellicor::Observer::MailData;
using Vellicor::Observer::MailEnum;
using Vellicor::Observer::Publisher;
using Mediator = Vellicor::Observer::Publisher::SubcriberMediator;

// Lets each test give the handler as a lambda, so a subscriber can throw, send or unsubscribe in
// the middle of a delivery.
struct Probe : ISubcriber {
    explicit Probe(std::function<void(const Mail&)> inOnMail) : onMail(std::move(inOnMail)) {}
    void sendMail(const Mail& inMail) override { onMail(inMail); }
    std::function<void(const Mail&)> onMail;
};

// A bus and a journal of what reached whom: "A:MERGE_CREATURE=1".
class PublisherTest : public ::testing::Test {
protected:
    // The value is added only for int data; a mail with none or a text is noted by name alone. The
    // lambda keeps a pointer to the fixture, so the probe must not be called after the test has
    // ended.
    std::shared_ptr<Probe> recorder(const std::string& name) {
        return std::make_shared<Probe>([this, name](const Mail& m) {
            std::string entry = name + ":" + toString(m.name);
            if (m.data.is<int>()) entry += "=" + std::to_string(m.data.as<int>());
            journal.push_back(entry);
        });
    }

    Publisher bus;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(PublisherTest, DeliversToTheNamesSubscribersInSubscriptionOrder) {
    bus.addSub(MailEnum::MERGE_CREATURE, recorder("A"));
    bus.addSub(MailEnum::MERGE_CREATURE, recorder("B"));
    bus.addSub(MailEnum::CLICK_CREATURE, recorder("X"));
    bus.addSub(MailEnum::MERGE_CREATURE, recorder("C"));
    bus.sendMail(MailEnum::MERGE_CREATURE, 1);
    EXPECT_EQ(journal, (Journal{"A:MERGE_CREATURE=1", "B:MERGE_CREATURE=1", "C:MERGE_CREATURE=1"}));
}

// The bus recognises a repeated subscriber by the object, not by what it does. Each create call
// makes a new mediator, so the same handler registered twice counts as two subscribers.
TEST_F(PublisherTest, TheSameSubscriberIsListedOnceButTwoMediatorsOfOneHandlerRunTwice) {
    auto a = recorder("A");
    bus.addSub(MailEnum::EGGS, a);
    bus.addSub(MailEnum::EGGS, a);
    int calls = 0;
    const auto handler = [&](const Mail&) { ++calls; };
    const int owner = 0;
    Mediator::create(bus, handler, MailEnum::EGGS, &owner);
    Mediator::create(bus, handler, MailEnum::EGGS, &owner);
    bus.sendMail(MailEnum::EGGS);
    EXPECT_EQ(journal, (Journal{"A:EGGS"}));
    EXPECT_EQ(calls, 2);
}

// The plain subscriber hears both sends, 1 and 2, but the queued copy keeps the data of the first,
// 1. CHANGE_COINS combined with AFTER_TICK equals AFTER_TICK, which is why "coins" hears the coin
// mail under that name. The copy of TICK_PER_SECOND shows that queuing does not depend on the
// plain name having a subscriber.
TEST_F(PublisherTest, EachNameQueuesOneCopyPerFrameWithTheFirstData) {
    bus.addSub(MailEnum::MERGE_CREATURE, recorder("now"));
    bus.addSub(MailEnum::MERGE_CREATURE | MailEnum::AFTER_TICK, recorder("copy"));
    bus.addSub(MailEnum::AFTER_TICK, recorder("coins"));
    bus.addSub(MailEnum::TICK_PER_SECOND | MailEnum::AFTER_TICK, recorder("second"));

    bus.sendMail(MailEnum::MERGE_CREATURE, 1);
    bus.sendMail(MailEnum::MERGE_CREATURE, 2);
    bus.sendMail(MailEnum::CHANGE_COINS, 10);
    bus.sendMail(MailEnum::TICK_PER_SECOND);  // nobody listens to the plain name
    EXPECT_EQ(journal, (Journal{"now:MERGE_CREATURE=1", "now:MERGE_CREATURE=2"}));

    journal.clear();
    bus.tick();
    EXPECT_EQ(journal, (Journal{"copy:MERGE_CREATURE|AFTER_TICK=1", "coins:AFTER_TICK=10",
                                "second:TICK_PER_SECOND|AFTER_TICK"}));
    journal.clear();
    bus.tick();
    EXPECT_TRUE(journal.empty());
}

// Posted mail follows the opposite rule to copies: the newest data wins but keeps the older place.
// Posting 1, then the ad's 7, then 2 delivers 2 before 7. The "copy" subscriber stays silent in
// both drains, so delivering a posted mail does not queue an AFTER_TICK copy either.
TEST_F(PublisherTest, APostedMailReplacesTheQueuedOneInPlaceAndMakesNoCopy) {
    bus.addSub(MailEnum::HAS_FRESH_SAVE, recorder("save"));
    bus.addSub(MailEnum::HAS_FRESH_SAVE | MailEnum::AFTER_TICK, recorder("copy"));
    bus.addSub(MailEnum::INTERSTITIAL_SHOWED, recorder("ad"));

    bus.sendToMainThreadMail(MailEnum::HAS_FRESH_SAVE, 1);
    bus.sendToMainThreadMail(MailEnum::INTERSTITIAL_SHOWED, 7);
    bus.sendToMainThreadMail(MailEnum::HAS_FRESH_SAVE, 2);
    EXPECT_TRUE(journal.empty());

    bus.tick();
    EXPECT_EQ(journal, (Journal{"save:HAS_FRESH_SAVE=2", "ad:INTERSTITIAL_SHOWED=7"}));
    journal.clear();
    bus.tick();
    EXPECT_TRUE(journal.empty());
}

// The direct send inside the handler still reaches "now" at once, but its copy and the posted mail
// wait for the second tick. This keeps a drain finite even when a handler posts its own mail
// again.
TEST_F(PublisherTest, MailsSentDuringADrainWaitForTheNextDrain) {
    bus.addSub(MailEnum::HAS_FRESH_SAVE, std::make_shared<Probe>([this](const Mail&) {
                   journal.push_back("handler");
                   bus.sendMail(MailEnum::CLOSE_WINDOW, 3);
                   bus.sendToMainThreadMail(MailEnum::INTERSTITIAL_FAILED, 4);
               }));
    bus.addSub(MailEnum::CLOSE_WINDOW, recorder("now"));
    bus.addSub(MailEnum::CLOSE_WINDOW | MailEnum::AFTER_TICK, recorder("copy"));
    bus.addSub(MailEnum::INTERSTITIAL_FAILED, recorder("posted"));

    bus.sendToMainThreadMail(MailEnum::HAS_FRESH_SAVE);
    bus.tick();
    EXPECT_EQ(journal, (Journal{"handler", "now:CLOSE_WINDOW=3"}));
    journal.clear();
    bus.tick();
    EXPECT_EQ(journal, (Journal{"copy:CLOSE_WINDOW|AFTER_TICK=3", "posted:INTERSTITIAL_FAILED=4"}));
}

// The handler makes the list grow while it is being walked. The delivery must therefore look at
// the current list and not at a size or iterator taken before the first call.
TEST_F(PublisherTest, ASubscriberAddedDuringDeliveryIsCalledInTheSameDelivery) {
    auto late = recorder("late");
    bus.addSub(MailEnum::GC_START, std::make_shared<Probe>([&](const Mail&) {
                   journal.push_back("first");
                   bus.addSub(MailEnum::GC_START, late);
               }));
    bus.sendMail(MailEnum::GC_START);
    EXPECT_EQ(journal, (Journal{"first", "late:GC_START"}));
}

TEST_F(PublisherTest, ASubscriberHeldOnlyByTheBusMayRemoveItselfAndTheNextOneShiftsIntoItsPlace) {
    std::weak_ptr<Probe> selfRef;
    auto self = std::make_shared<Probe>([&](const Mail&) {
        // The locked pointer holds the probe until the lambda ends, so removing it from the bus
        // can't destroy the handler while it runs.
        auto alive = selfRef.lock();
        bus.removeSub(MailEnum::TICK, alive.get());
        journal.push_back(alive ? "self" : "gone");
    });
    selfRef = self;
    // The pointer is moved in, which leaves the bus as the only lasting owner. The expired check
    // below then shows that nothing holds the probe after the delivery.
    bus.addSub(MailEnum::TICK, std::move(self));
    bus.addSub(MailEnum::TICK, recorder("skipped"));
    bus.addSub(MailEnum::TICK, recorder("last"));

    // Self sits at index 0 and removes itself, "skipped" moves from 1 to 0, and delivery goes on
    // at index 1, which is now "last". The second send starts from the shorter list and reaches
    // both.
    bus.sendMail(MailEnum::TICK);
    EXPECT_EQ(journal, (Journal{"self", "last:TICK"}));
    EXPECT_TRUE(selfRef.expired());
    journal.clear();
    bus.sendMail(MailEnum::TICK);
    EXPECT_EQ(journal, (Journal{"skipped:TICK", "last:TICK"}));
}

TEST_F(PublisherTest, RemovingAnOwnersMediatorsLeavesEveryOtherSubscriber) {
    // Both owners have the value 0 on purpose: an owner is told apart by its address, not by its
    // content.
    const int leaving = 0;
    const int staying = 0;
    const auto note = [this](std::string text) {
        return [this, text](const Mail&) { journal.push_back(text); };
    };
    Mediator::create(bus, note("leaving tick"), MailEnum::TICK, &leaving);
    Mediator::create(bus, note("staying tick"), MailEnum::TICK, &staying);
    Mediator::create(bus, note("leaving eggs"), MailEnum::EGGS, &leaving);
    Mediator::create(bus, note("leaving tick 2"), MailEnum::TICK, &leaving);
    bus.addSub(MailEnum::EGGS, recorder("plain"));

    // The owner's mediators are spread over two names, and its two under TICK have another one
    // between them, so a removal that stops at the first match would fail. A plain subscriber
    // stays.
    bus.removeAllEventMediatorOwner(&leaving);
    bus.sendMail(MailEnum::TICK);
    bus.sendMail(MailEnum::EGGS);
    EXPECT_EQ(journal, (Journal{"staying tick", "plain:EGGS"}));
}

// Each handler's exception is caught on its own and logged with the mail's name, and the sender
// sees none of it. The same holds for a drain: a wrong read of the text as int ends up in the log,
// and the rest of the batch is delivered.
TEST_F(PublisherTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    Engine::LogCapture capture;
    bus.addSub(MailEnum::MERGE_CREATURE,
               std::make_shared<Probe>([](const Mail&) { throw std::runtime_error("boom"); }));
    bus.addSub(MailEnum::MERGE_CREATURE, recorder("after"));
    bus.addSub(MailEnum::INTERSTITIAL_SHOWED, std::make_shared<Probe>([](const Mail& m) {
                   (void)m.data.as<int>();  // posted with a text
               }));
    bus.addSub(MailEnum::INTERSTITIAL_FAILED, recorder("rest of the batch"));

    bus.sendMail(MailEnum::MERGE_CREATURE, 1);
    EXPECT_EQ(journal, (Journal{"after:MERGE_CREATURE=1"}));
    EXPECT_TRUE(capture.contains("error: sendMail Error MERGE_CREATURE: boom"));

    journal.clear();
    bus.sendToMainThreadMail(MailEnum::INTERSTITIAL_SHOWED, "text");
    bus.sendToMainThreadMail(MailEnum::INTERSTITIAL_FAILED, 2);
    bus.tick();
    EXPECT_EQ(journal, (Journal{"rest of the batch:INTERSTITIAL_FAILED=2"}));
    EXPECT_TRUE(
        capture.contains("error: sendMail Error INTERSTITIAL_SHOWED: MailData holds string, not int"));
}

TEST_F(PublisherTest, RemovingWhatIsNotThereChangesNothing) {
    auto a = recorder("A");
    bus.removeSub(MailEnum::TICK, a.get());  // the name has no list yet
    bus.addSub(MailEnum::TICK, a);
    // The temporary probe lives until the end of this statement, so the pointer is valid during
    // the call although the bus never knew it.
    bus.removeSub(MailEnum::TICK, recorder("stranger").get());
    bus.sendMail(MailEnum::TICK);
    EXPECT_EQ(journal, (Journal{"A:TICK"}));
}

// The check has to end the process, so it runs as a death test. The threadsafe style starts the
// test program anew for the child, which suits a test that creates threads. The expected text also
// requires the message to name GM::sendMailMainThread, the route for other threads.
TEST(PublisherDeathTest, DeliveryOffTheMainThreadStopsInEveryBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Publisher bus;
    EXPECT_DEATH(
        {
            std::thread other([&bus] { bus.sendMail(MailEnum::TICK); });
            other.join();
        },
        "The mail bus .* was called off the main thread.*GM::sendMailMainThread");
}

}  // namespace
