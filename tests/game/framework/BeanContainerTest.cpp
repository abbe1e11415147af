/*
 * Checks the container's rules for filling injected fields and for delivering mail to handlers.
 * Each bean class lists its interfaces, fields and handlers in a static table; attaching a bean
 * fills fields in both directions and subscribes its handlers, and detaching undoes the
 * subscriptions and empties the fields of others that pointed to it. Handlers write to a shared
 * journal, so the order and number of its entries show who was called. The later tests cover base
 * class tables, objects reached through different pointers, and a bean that leaves during its own
 * handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/BranchType.h"
#include "game/framework/BeanRef.h"
#include "game/framework/BeanTable.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Inject.h"
#include "platform/log/LogCapture.h"
#include "tests/game/framework/BeanTestSupport.h"

namespace {

using BeanTest::journal;
using Vellicor::Bean::BeanRef;
using Vellicor::Bean::BeanTable;
using Vellicor::Bean::Inject;
using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailData;
using Vellicor::Observer::MailEnum;
using Journal = std::vector<std::string>;

struct IThing {
    virtual ~IThing() = default;
};
// No bean here provides this, so a field of this type has to stay empty.
struct IUnused {
    virtual ~IUnused() = default;
};
// A real base of Thing that its table doesn't list, so it must not count as a match.
struct ThingBase {
    virtual ~ThingBase() = default;
};

class Thing : public ThingBase, public IThing {
public:
    static const BeanTable& beanTable() {
        static const BeanTable table = BeanTable::of<Thing>().provides<IThing>();
        return table;
    }
};

// Each field tries one way of matching: a listed interface, the exact class, an unlisted base, an
// interface nobody provides, and the consumer's own class.
class Consumer {
public:
    static const BeanTable& beanTable() {
        static const BeanTable table = BeanTable::of<Consumer>()
                                           .inject(&Consumer::thing)
                                           .inject(&Consumer::exact)
                                           .inject(&Consumer::base)
                                           .inject(&Consumer::unused)
                                           .inject(&Consumer::peer);
        return table;
    }
    Inject<IThing> thing;
    Inject<Thing> exact;
    Inject<ThingBase> base;
    Inject<IUnused> unused;
    Inject<Consumer> peer;
};

class BeanContainerTest : public ::testing::Test {
protected:
    BeanTest::Registrations beans;
};

TEST_F(BeanContainerTest, FieldsMatchTheExactClassOrAnInterfaceButNotABaseClass) {
    Thing& thing = beans.make<Thing>();
    Consumer& consumer = beans.make<Consumer>();
    beans.attach(BeanRef::of(&thing));
    beans.attach(BeanRef::of(&consumer));
    EXPECT_EQ(consumer.thing.get(), static_cast<IThing*>(&thing));
    EXPECT_EQ(consumer.exact.get(), &thing);
    EXPECT_FALSE(consumer.base);
    EXPECT_FALSE(consumer.unused);
}

TEST_F(BeanContainerTest, ANewBeanFillsTheFieldsOfThoseAlreadyRegistered) {
    Consumer& consumer = beans.make<Consumer>();
    Thing& thing = beans.make<Thing>();
    beans.attach(BeanRef::of(&consumer));
    // The consumer is registered first and finds nothing; the thing's arrival then has to fill the
    // field from the other side.
    EXPECT_FALSE(consumer.thing);
    beans.attach(BeanRef::of(&thing));
    EXPECT_EQ(consumer.exact.get(), &thing);
}

TEST_F(BeanContainerTest, TheLastRegisteredWinsAndALeavingBeanIsNotReplaced) {
    Thing& first = beans.make<Thing>();
    Thing& second = beans.make<Thing>();
    Consumer& consumer = beans.make<Consumer>();
    beans.attach(BeanRef::of(&first));
    beans.attach(BeanRef::of(&second));
    beans.attach(BeanRef::of(&consumer));
    // Both things fit and were there before the consumer, so this shows that the later one is
    // chosen.
    EXPECT_EQ(consumer.exact.get(), &second);

    beans.attach(BeanRef::of(&first));  // registered already: nothing is injected again
    EXPECT_EQ(consumer.exact.get(), &second);

    beans.detach(BeanRef::of(&second));
    EXPECT_FALSE(consumer.exact);
    EXPECT_FALSE(consumer.thing);
}

TEST_F(BeanContainerTest, ABeanIsNeverInjectedIntoItselfAndKeepsItsFieldsWhenItLeaves) {
    Consumer& one = beans.make<Consumer>();
    Consumer& two = beans.make<Consumer>();
    Thing& thing = beans.make<Thing>();
    beans.attach(BeanRef::of(&thing));
    beans.attach(BeanRef::of(&one));
    // one is the only Consumer so far, so its peer field could only be filled with itself.
    EXPECT_FALSE(one.peer);
    beans.attach(BeanRef::of(&two));
    EXPECT_EQ(one.peer.get(), &two);
    EXPECT_EQ(two.peer.get(), &one);

    beans.detach(BeanRef::of(&two));
    // The two sides differ: the bean that stays loses its link to the one that left, while the
    // leaving bean keeps what it was given.
    EXPECT_FALSE(one.peer);
    EXPECT_EQ(two.peer.get(), &one);
    EXPECT_EQ(two.exact.get(), &thing);
}

// Has no table of its own, yet can be registered through a shared pointer and injected.
struct Record {
    int value = 0;
};

class RecordReader {
public:
    static const BeanTable& beanTable() {
        static const BeanTable table = BeanTable::of<RecordReader>().inject(&RecordReader::record);
        return table;
    }
    Inject<Record> record;
};

TEST_F(BeanContainerTest, ASharedRecordIsHeldByTheFieldsItFillsUntilItLeaves) {
    auto record = std::make_shared<Record>(Record{42});
    // A weak pointer shows whether the record is alive without keeping it alive.
    const std::weak_ptr<Record> watch = record;
    const BeanRef handle = BeanRef::of(record);
    // With the local pointer gone, the handle is the sole owner until the record is attached.
    record.reset();
    RecordReader& reader = beans.make<RecordReader>();
    beans.attach(handle);
    beans.attach(BeanRef::of(&reader));
    EXPECT_EQ(reader.record->value, 42);

    beans.detach(handle);
    EXPECT_FALSE(reader.record);
    EXPECT_FALSE(watch.expired());  // the test's handle still owns it
}

TEST_F(BeanContainerTest, DetachingLogsTheBeansAndIgnoresStrangers) {
    GrandManager::getInst();  // a test run on its own would otherwise log "new GrandManager" below
    Engine::LogCapture capture;
    Thing& stranger = beans.make<Thing>();
    beans.detach(BeanRef::of(&stranger));
    // An empty ref is logged with "true" where the stranger gives "false", so the word tells
    // whether the ref was null, not whether a bean was removed.
    beans.detach(BeanRef());
    const auto lines = capture.lines();
    // Stops the test here on a mismatch, since the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u);
    // Compares only the start of the line, so names after InventoryManager are free to differ.
    // This test attaches nothing itself, so the listed beans were already in the container, and
    // both their names and their order matter.
    EXPECT_EQ(lines[0].rfind(
                  "info: deattachBeanTo: false beans:[AscensionPackOffer, SmartBoosterOffer, WeekendOffer, "
                  "StarterPackOffer, EraUnlockOffer, BoosterOffer, CoinsPackOffer, ZooManager, "
                  "Vellicor::Managers::PauseManager, Vellicor::Managers::MusicManager, InventoryManager",
                  0),
              0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("info: deattachBeanTo: true beans:[", 0), 0u) << lines[1];
}

// Records its name on EGGS, in subscription order.
class Recorder {
public:
    explicit Recorder(std::string inName) : name(std::move(inName)) {}
    // Lists two handlers for the same mail, so one delivery to A gives "A" and then "A'". That
    // shows the order within a bean as well as between beans.
    static const BeanTable& beanTable() {
        static const BeanTable table = BeanTable::of<Recorder>()
                                           .handle<&Recorder::eggs>(MailEnum::EGGS)
                                           .handle<&Recorder::eggsAgain>(MailEnum::EGGS);
        return table;
    }

private:
    void eggs() { journal().push_back(name); }
    void eggsAgain() { journal().push_back(name + "'"); }
    std::string name;
};

TEST_F(BeanContainerTest, HandlersRunInTheOrderOfRegistration) {
    struct Case {
        const char* steps;  // "+A" registers A, "-A" detaches it
        Journal delivered;
    };
    // Attaching A a second time changes nothing, but detaching and attaching it again moves it
    // behind B: "+A +B -A +A" delivers B, B', A, A'.
    const Case cases[] = {
        {"+A +B +C", {"A", "A'", "B", "B'", "C", "C'"}},
        {"+A +B +A", {"A", "A'", "B", "B'"}},
        {"+A +B -A +A", {"B", "B'", "A", "A'"}},
        {"+A +B +C -B", {"A", "A'", "C", "C'"}},
        {"+A -A", {}},
    };
    for (const Case& c : cases) {
        // A new scope for each case keeps beans of one case out of the next. The loop never clears
        // the journal, so a case also counts on starting with an empty one.
        BeanTest::Registrations scope;
        Recorder& a = scope.make<Recorder>("A");
        Recorder& b = scope.make<Recorder>("B");
        Recorder& cc = scope.make<Recorder>("C");
        // Any letter other than A or B stands for the third recorder.
        const auto bean = [&](char n) { return BeanRef::of(n == 'A' ? &a : n == 'B' ? &b : &cc); };
        const std::string steps = c.steps;
        // Each step takes three characters, sign, letter and space, and the last has no space. For
        // "+A -A" the size is 5, so i takes the values 0 and 3 and stops at 6.
        for (std::size_t i = 0; i + 1 < steps.size(); i += 3) {
            if (steps[i] == '+')
                scope.attach(bean(steps[i + 1]));
            else
                scope.detach(bean(steps[i + 1]));
        }
        GM::sendMail(MailEnum::EGGS);
        EXPECT_EQ(journal(), c.delivered) << c.steps;
    }
}

class Arity {
public:
    static const BeanTable& beanTable() {
        // Pairs each handler shape with and without a fixed argument, the optional value after the
        // mail. Each entry uses a different mail, so every case below reaches exactly one of them.
        static const BeanTable table =
            BeanTable::of<Arity>()
                .handle<&Arity::none>(MailEnum::EGGS)
                .handle<&Arity::none>(MailEnum::TICK_PER_SECOND, 5)
                .handle<&Arity::one>(MailEnum::SWITCH_LOCATION)
                .handle<&Arity::one>(MailEnum::WORLD_UNLOCKED, 0)
                .handle<&Arity::two>(MailEnum::QUEST_COMPLETED)
                .handle<&Arity::two>(MailEnum::LEVEL_UP, 9)
                .handle<&Arity::passThrough>(MailEnum::TO_CONSOLE)
                .handle<&Arity::enumFixed>(MailEnum::WORLD_ASCEND, BranchType::war);
        return table;
    }

private:
    void none() { journal().push_back("none"); }
    void one(int value) { journal().push_back("one " + std::to_string(value)); }
    // Without a fixed argument it gets the mail's data and then its target. With one, the fixed
    // value comes first, the data second, and the target is dropped.
    void two(int first, const std::string& second) {
        journal().push_back("two " + std::to_string(first) + " " + second);
    }
    // Takes the mail data unconverted. Being const, it also shows that const member functions can
    // be handlers, as enumFixed does for noexcept ones.
    void passThrough(MailData data) const { journal().push_back("pass " + data.kind()); }
    void enumFixed(BranchType branch) noexcept {
        journal().push_back("enum " + std::to_string(static_cast<int>(branch)));
    }
};

TEST_F(BeanContainerTest, HandlersTakeNothingTheFixedArgumentTheDataOrTwoOfThem) {
    struct Case {
        MailEnum mail;
        MailData data;
        MailData target;
        const char* call;
    };
    // For LEVEL_UP the fixed 9 takes the first place and "data" the second, giving "two 9 data". A
    // handler without parameters ignores both the data and a fixed argument.
    const Case cases[] = {
        {MailEnum::EGGS, 3, {}, "none"},
        {MailEnum::TICK_PER_SECOND, 3, {}, "none"},
        {MailEnum::SWITCH_LOCATION, 4, {}, "one 4"},
        {MailEnum::WORLD_UNLOCKED, 4, {}, "one 0"},  // a fixed 0 is still a fixed argument
        {MailEnum::QUEST_COMPLETED, 2, "panel", "two 2 panel"},
        {MailEnum::LEVEL_UP, "data", "ignored", "two 9 data"},
        {MailEnum::TO_CONSOLE, "text", {}, "pass string"},
        {MailEnum::WORLD_ASCEND, 1, {}, "enum 2"},
    };
    Arity& arity = beans.make<Arity>();
    beans.attach(BeanRef::of(&arity));
    for (const Case& c : cases) {
        // All cases share one bean and one journal, so the entry of the case before has to go
        // first.
        journal().clear();
        GM::sendMail(c.mail, c.data, c.target);
        EXPECT_EQ(journal(), Journal{c.call}) << toString(c.mail);
    }
}

TEST_F(BeanContainerTest, AHandlerGivenTheWrongTypeFailsAloneAndIsLogged) {
    Engine::LogCapture capture;
    Arity& arity = beans.make<Arity>();
    Recorder& after = beans.make<Recorder>("after");
    beans.attach(BeanRef::of(&arity));
    beans.attach(BeanRef::of(&after));
    // A float does not convert to the int the handler wants. The error must be logged and not
    // leave sendMail, and no "one" entry may be written.
    GM::sendMail(MailEnum::SWITCH_LOCATION, 4.5f);
    // The next mail still reaches both beans, including the one whose handler has just failed.
    GM::sendMail(MailEnum::EGGS);
    EXPECT_EQ(journal(), (Journal{"none", "after", "after'"}));
    EXPECT_TRUE(capture.contains("error: sendMail Error SWITCH_LOCATION: MailData holds float, not int"));
}

struct IRule {
    virtual ~IRule() = default;
};
// As the first base of StarterRule it moves the RuleBase part away from the start of the object.
// Pointers to the two then differ in value, so a missing pointer adjustment in injection or mail
// would show.
struct Padding {
    virtual ~Padding() = default;
    long pad[3] = {};
};

// Like the offer rules: a base with its own handlers and fields, and a virtual handler that every rule
// overrides and lists again.
class RuleBase : public IRule {
public:
    static const BeanTable& beanTable() {
        // Reused by StarterRule through base, so fields and handlers listed here must also work on
        // a derived object.
        static const BeanTable table = BeanTable::of<RuleBase>()
                                           .provides<IRule>()
                                           .inject(&RuleBase::repository)
                                           .handle<&RuleBase::cheat>(MailEnum::CHEAT_OFFER)
                                           .handle<&RuleBase::unlocklevel>(MailEnum::CREATURE_UNLOCKED_FIRST);
        return table;
    }
    Inject<IThing> repository;

protected:
    // Virtual, so this table's entry runs the override when the bean is a StarterRule.
    virtual void cheat() { journal().push_back("base cheat"); }

private:
    void unlocklevel(int level) { journal().push_back("unlock " + std::to_string(level)); }
};

class StarterRule : public Padding, public RuleBase {
public:
    static const BeanTable& beanTable() {
        // Lists cheat again although the base table has it too, which makes two subscriptions for
        // one mail. The base's entries follow the class's own.
        static const BeanTable table = BeanTable::of<StarterRule>()
                                           .handle<&StarterRule::cheat>(MailEnum::CHEAT_OFFER)
                                           .handle<&StarterRule::unlocked>(MailEnum::CREATURE_UNLOCKED_FIRST)
                                           .base<RuleBase>();
        return table;
    }

protected:
    void cheat() override { journal().push_back("starter cheat"); }

private:
    void unlocked() { journal().push_back("starter unlocked"); }
};

// Asks for the rule once by its interface and once by its base class; only the first is a match.
class RuleReader {
public:
    static const BeanTable& beanTable() {
        static const BeanTable table =
            BeanTable::of<RuleReader>().inject(&RuleReader::rule).inject(&RuleReader::ruleBase);
        return table;
    }
    Inject<IRule> rule;
    Inject<RuleBase> ruleBase;
};

TEST_F(BeanContainerTest, ABaseTableAddsItsEntriesAfterTheClassesOwn) {
    StarterRule& rule = beans.make<StarterRule>();
    Thing& repository = beans.make<Thing>();
    RuleReader& reader = beans.make<RuleReader>();
    // The rule is registered before its repository, so the inherited field is filled by the
    // repository's later arrival.
    beans.attach(BeanRef::of(&rule));
    beans.attach(BeanRef::of(&repository));
    beans.attach(BeanRef::of(&reader));

    EXPECT_EQ(rule.repository.get(), static_cast<IThing*>(&repository));  // a field of the base
    EXPECT_EQ(reader.rule.get(), static_cast<IRule*>(&rule));             // an interface of the base
    EXPECT_FALSE(reader.ruleBase);                                        // but not the base itself

    GM::sendMail(MailEnum::CHEAT_OFFER);
    // Both entries end in the override: the first is StarterRule's own, the second comes from the
    // base table through the virtual call. "base cheat" never appears.
    EXPECT_EQ(journal(), (Journal{"starter cheat", "starter cheat"}));
    journal().clear();
    GM::sendMail(MailEnum::CREATURE_UNLOCKED_FIRST, 7);
    // These are two different methods, so both run, the class's own first. unlocked takes no
    // parameter and ignores the 7 that unlocklevel prints.
    EXPECT_EQ(journal(), (Journal{"starter unlocked", "unlock 7"}));

    // One detach has to remove the handlers from both tables.
    beans.detach(BeanRef::of(&rule));
    journal().clear();
    GM::sendMail(MailEnum::CHEAT_OFFER);
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(reader.rule);
}

TEST_F(BeanContainerTest, TheSameObjectThroughAnotherPointerIsTheSameBean) {
    StarterRule& rule = beans.make<StarterRule>();
    beans.attach(BeanRef::of(&rule));
    // Because of Padding this pointer has another value than &rule, yet the container must see the
    // same object. A second registration would add to the two expected entries.
    beans.attach(BeanRef::of(static_cast<RuleBase*>(&rule)));
    GM::sendMail(MailEnum::CHEAT_OFFER);
    EXPECT_EQ(journal(), (Journal{"starter cheat", "starter cheat"}));
}

// A shared record that leaves the container from inside its own handler.
class SelfDetaching : public std::enable_shared_from_this<SelfDetaching> {
public:
    // The handler is private but can be listed, as the table is built inside the class.
    static const BeanTable& beanTable() {
        static const BeanTable table =
            BeanTable::of<SelfDetaching>().handle<&SelfDetaching::leave>(MailEnum::WORLD_RESETED);
        return table;
    }
    std::string name = "self";

private:
    // Leaves first and reads name afterwards. The temporary shared pointer is gone by then, so the
    // read is valid only if the container keeps the bean alive until the handler returns.
    // shared_from_this needs an object owned by a shared pointer and throws otherwise.
    void leave() {
        GrandManager::deattachBean(BeanRef::of(shared_from_this()));
        journal().push_back(name + " left");
    }
};

TEST_F(BeanContainerTest, ABeanOwnedOnlyByTheContainerSurvivesLeavingInItsOwnHandler) {
    auto bean = std::make_shared<SelfDetaching>();
    const std::weak_ptr<SelfDetaching> watch = bean;
    // Moving the pointer in leaves the container as the only owner; the weak pointer merely
    // watches.
    GrandManager::attachBean(BeanRef::of(std::move(bean)));
    GM::sendMail(MailEnum::WORLD_RESETED);
    EXPECT_EQ(journal(), (Journal{"self left"}));
    // The bean must also be freed once the mail is done, so keeping it alive during the call may
    // not turn into a leak.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
