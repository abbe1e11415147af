/*
 * Runs game actions and direct analytics calls inside a BoardScenario and checks which events
 * reach the local sink's file, for which service and in what order. A Journal remembers how much
 * of that file it has read, so each check sees just the events written since the one before. The
 * scenario has to be built first, because the Journal takes its path from the scenario's host. The
 * parameterised suites hold tables of levels and products with the exact events expected for them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/sdk/LocalAnalytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/BackendAnalyticsEvents.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::knowUpTo;
using BoardScenarioTest::put;

// One event as the local sink wrote it: "service name" and its parameters as "name=value" texts.
struct Event {
    // Service, one space, then the event's name, which may hold spaces itself, as in "social
    // Mobile App Purchase".
    std::string what;
    std::vector<std::string> parameters;
};

std::string valueText(const nlohmann::json& value) {
    // A string loses its JSON quotes, while other values keep their JSON form: "coins" gives
    // coins, 12 gives 12 and 199.0 keeps its decimal.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The events written since the last call, from "analytics.jsonl".
class Journal {
public:
    explicit Journal(BoardScenario& game)
        : path_(game.host().runtime().files().persistentDataPath() + "/" +
                std::string(Engine::LocalAnalytics::FILE_NAME)) {
        // Reading once here throws away what was written while the scenario started, so the first
        // take() in a test returns only later events.
        take();
    }
    std::vector<Event> take() {
        std::vector<Event> out;
        std::ifstream in(path_);
        // The file is opened afresh and read from the top on each call, so n counts all its lines,
        // the skipped ones too. If it does not exist yet, the loop ends at once and the result is
        // empty.
        std::size_t n = 0;
        for (std::string line; std::getline(in, line); ++n) {
            if (n < seen_) continue;
            // Each line must be a complete JSON object. A line that does not parse throws, which
            // fails the test.
            const auto json = nlohmann::json::parse(line);
            Event e{json["service"].get<std::string>() + " " + json["name"].get<std::string>(), {}};
            for (const auto& p : json["parameters"])
                e.parameters.push_back(p["name"].get<std::string>() + "=" + valueText(p["value"]));
            out.push_back(std::move(e));
        }
        // This is the total number of lines, not the number of new events, since the next call
        // counts from the top again.
        seen_ = n;
        return out;
    }
    // This goes through take() and so uses the events up. A test that needs names and parameters
    // must call take() once and keep the result.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const Event& e : take())
            out.push_back(e.what);
        return out;
    }

private:
    std::string path_;
    std::size_t seen_ = 0;
};

using Names = std::vector<std::string>;

struct LevelCase {
    int level;
    // In the order of the file, because the whole lists are compared.
    Names events;
};

// gtest finds this by argument-dependent lookup and shows the level in its messages instead of the
// bytes of the struct.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "level " << c.level;
}

class LevelMilestones : public ::testing::TestWithParam<LevelCase> {};

// An event too many, one missing or a changed order fails the case. The time passed in is not
// checked here.
TEST_P(LevelMilestones, ANewHighestLevelSendsExactlyItsEvents) {
    const LevelCase& c = GetParam();
    BoardScenario game([](auto&) {});
    Journal journal(game);
    AnalyticsManager::Log::LevelReached(c.level, 61.5f);
    EXPECT_EQ(journal.names(), c.events);
}

// Each level sends level_up. Levels 6, 12, 18 and 42 put an evo_reached event before it, levels 7,
// 10, 13 and 18 put an attribution event after it, and 18 therefore sends all three.
INSTANTIATE_TEST_SUITE_P(Hub, LevelMilestones,
                         ::testing::Values(LevelCase{5, {"backend level_up"}},
                                           LevelCase{6, {"backend evo_reached_6", "backend level_up"}},
                                           LevelCase{7, {"backend level_up", "attribution lvl_reached_7"}},
                                           LevelCase{10, {"backend level_up", "attribution lvl_reached_10"}},
                                           LevelCase{12, {"backend evo_reached_12", "backend level_up"}},
                                           LevelCase{13, {"backend level_up", "attribution lvl_reached_13"}},
                                           LevelCase{18,
                                                     {"backend evo_reached_18", "backend level_up",
                                                      "attribution lvl_reached_18"}},
                                           LevelCase{42, {"backend evo_reached_42", "backend level_up"}}),
                         [](const auto& inInfo) { return "Level" + std::to_string(inInfo.param.level); });

TEST(AnalyticsHub, AMergeToANewHighestLevelLogsItWithTheTimePlayed) {
    BoardScenario game([](auto& d) {
        // Level 6 is the highest known and two creatures of that level stand in slots 0 and 1, so
        // merging them gives 7, a new highest level.
        knowUpTo(d, 6);
        put(d, 0, 0, 6);
        put(d, 0, 1, 6);
        d.timePlayed = 100.0f;
    });
    Journal journal(game);
    // The names hold slot and level, so they must agree with the put() calls above.
    game.run("dragobj Board/science/World_0/Creature_s0_L6 Board/science/World_0/Creature_s1_L6");
    std::vector<Event> events;
    // The action may write other events too, so only the two under test are kept, in their order.
    for (Event& e : journal.take())
        if (e.what == "backend level_up" || e.what == "attribution lvl_reached_7") events.push_back(e);
    ASSERT_EQ(events.size(), 2u);
    ASSERT_EQ(events[0].parameters.size(), 2u);
    // rfind from position 0 can match only at the start, which makes this a prefix test. The exact
    // time is left open.
    EXPECT_EQ(events[0].parameters[0].rfind("time_played=", 0), 0u);
    EXPECT_EQ(events[0].parameters[1], "level=7");
    EXPECT_EQ(events[1].parameters, std::vector<std::string>{"af_dummy=1"});
}

// Six calls leave four events: "tutorial" and "purchase_pressed" with these arguments write
// nothing, so use_offer is events[1] and the vault event is events[2].
TEST(AnalyticsHub, TheEventFormsFilterAsTheGameExpects) {
    BoardScenario game([](auto&) {});
    Journal journal(game);
    AnalyticsManager::LogEvent(AnalyticsManager::BOOSTER_PURCHASED_EPIC, 10);
    AnalyticsManager::LogEvent("tutorial", 3);
    AnalyticsManager::LogEvent("purchase_pressed", "bundle_id", "bundle_3");
    AnalyticsManager::LogEvent("use_offer", "offer_type", "starter_pack");
    AnalyticsManager::LogEvent("DNAvault_pressed", "gems_in_vault", 12);
    AnalyticsManager::Log::WorldReset(2, 50, 10);
    const std::vector<Event> events = journal.take();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].what, "backend booster_purchased_epic");
    EXPECT_TRUE(events[0].parameters.empty()) << "the value is not sent";
    EXPECT_EQ(events[1].parameters, std::vector<std::string>{"offer_type=starter_pack"});
    EXPECT_EQ(events[2].parameters, std::vector<std::string>{"gems_in_vault=12"});
    EXPECT_EQ(events[3].what, "backend world_reset");
    // Only the first argument, 2, is sent; 50 and 10 do not appear among the parameters.
    EXPECT_EQ(events[3].parameters, std::vector<std::string>{"world_resets=2"});
}

TEST(AnalyticsHub, AWatchedAdAlsoSendsTheSocialNetworksThreeEvents) {
    BoardScenario game([](auto&) {});
    Journal journal(game);
    AnalyticsManager::LogEvent("ad_watched", "reward_type", "coins");
    EXPECT_EQ(journal.names(), (Names{"social ad_watched", "social Mobile App Credit Spend",
                                      "social Mobile App Purchase", "backend ad_watched"}));
}

struct PaymentCase {
    const char* productId;
    // The text expected after "value_to_sum=", written as the JSON number is, so "199.0" and not
    // "199".
    const char* value;
};

class Payments : public ::testing::TestWithParam<PaymentCase> {};

// The price of 3.99 shows up only in the publisher record. The social value depends on the product
// id: the third product gives 0.0 although it is paid at the same price.
TEST_P(Payments, TheSocialValueComesFromTheTableAndThePublisherRecordHasTheRealPrice) {
    BoardScenario game([](auto&) {});
    Journal journal(game);
    AnalyticsManager::Log::Payment("tx-1", GetParam().productId, 3.99f, "Gems", "EUR");
    const std::vector<Event> events = journal.take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].what, "social purchase_successful");
    EXPECT_EQ(events[0].parameters,
              std::vector<std::string>{std::string("value_to_sum=") + GetParam().value});
    EXPECT_EQ(events[1].what, "publisher purchase");
    const std::vector<std::string> expected{std::string("product_id=") + GetParam().productId,
                                            "product_name=Gems", "transaction_id=tx-1", "price=3.99",
                                            "currency=EUR"};
    EXPECT_EQ(events[1].parameters, expected);
}

INSTANTIATE_TEST_SUITE_P(Hub, Payments,
                         ::testing::Values(PaymentCase{"vkr_tx_gem_bundle_3", "199.0"},
                                           PaymentCase{"vkr_tx_weekly_offer_bundle", "299.0"},
                                           PaymentCase{"tx_vkr_gem_bundle_3_99", "0.0"}),
                         [](const auto& inInfo) {
                             std::string name = inInfo.param.productId;
                             // gtest does not want underscores in test names, so
                             // "vkr_tx_gem_bundle_3" becomes "vkrXtxXgemXbundleX3".
                             for (char& ch : name)
                                 if (ch == '_') ch = 'X';
                             return name;
                         });

TEST(AnalyticsHub, TheBackendClientsEventArrivesFromItsOwnThread) {
    BoardScenario game([](auto&) {});
    Journal journal(game);
    BackendAnalyticsEvents events;
    std::thread http([&events] { events.LogEvent("policy_signed"); });
    // Joining first means the call has returned before the file is read. No frame runs in between,
    // so the event has to be written by then.
    http.join();
    EXPECT_EQ(journal.names(), Names{"backend policy_signed"});
}

// The last argument is the number of game starts: with 0 the link also sends the campaign event,
// with 1 only the receipt is logged. Reading the journal between the calls keeps their events
// apart.
TEST(AnalyticsHub, ACampaignLinkCountsOnlyBeforeTheFirstGameStart) {
    BoardScenario game([](auto&) {});
    Journal journal(game);
    FirebaseAnalytics* firebase = AnalyticsManager::instance()->firebaseAnalytics();
    ASSERT_NE(firebase, nullptr);
    firebase->OnDynamicLink("https://example.invalid/?src=vkr_sibm", 0);
    EXPECT_EQ(journal.names(), (Names{"backend share_link_received", "backend vkr_sibmama"}));
    firebase->OnDynamicLink("https://example.invalid/?src=vkr_sibm", 1);
    EXPECT_EQ(journal.names(), Names{"backend share_link_received"});
    EXPECT_TRUE(firebase->isDynamicLinkReceived);
}

}  // namespace
