/*
 * Runs the built-in self-test routines and judges them mostly by what they log. The utility and
 * booster routines are called directly, with a LogCapture opened first; the booster lines are
 * parsed into counts per array and level so that the draws can be checked as totals and as levels
 * that must stay at zero. The shuttle routine goes through the scenario's script command, as does
 * the check of the routine names.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "devtools/selftest/BoosterPackModelTest.h"
#include "devtools/selftest/ShuttleTest.h"
#include "devtools/selftest/UtilsTest.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/LogCapture.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/support/TestRuntime.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

TEST(UtilsSelfTest, LogsDoneWithTheLevelArithmetic) {
    EXPECT_EQ(UtilsTest::test(), "");
    // The capture opens after the direct test() call, so the single expected line can come only
    // from t().
    Engine::LogCapture log;
    UtilsTest::t();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"info: UtilsTest done"}));
}

// The counts the booster self-test logs, by "<array>[<level>]".
struct Counts {
    std::map<std::string, std::vector<int>> byArray;
    int total = 0;
};
// Lines that do not match the whole pattern are skipped, so other log output does no harm. A
// vector grows by one with each matching line, and its size is therefore the level expected next:
// "creature[0]: 3" must come before "creature[1]: 0".
Counts read(const std::vector<std::string>& inLines) {
    Counts c;
    const std::regex line(R"(info: (creature|creatureWar|creatureCulc)\[(\d+)\]: (\d+))");
    for (const std::string& l : inLines) {
        std::smatch m;
        if (!std::regex_match(l, m, line)) continue;
        auto& counts = c.byArray[m[1]];
        EXPECT_EQ(std::stoul(m[2]), counts.size()) << "levels in order";
        counts.push_back(std::stoi(m[3]));
        c.total += counts.back();
    }
    return c;
}

TEST(BoosterSelfTest, DrawsFiveHundredPacksOfTheLeastOwnedSkins) {
    TestSupport::TestRuntime test;
    Engine::LogCapture log;
    BoosterPackModelTest::t();
    const Counts c = read(log.lines());
    ASSERT_EQ(c.byArray.size(), 3u);
    for (const auto& [name, counts] : c.byArray)
        EXPECT_EQ(counts.size(), 100u) << name;
    // Five skins in each of 500 packs make 2500 draws. Checking the sum shows that no draw is lost
    // or counted twice across the three arrays.
    EXPECT_EQ(c.total, 500 * 5);
    // The owned culture skins of levels 31 to 36 are never drawn while others are not owned at all.
    for (int level = 31; level <= 36; ++level)
        EXPECT_EQ(c.byArray.at("creatureCulc")[static_cast<std::size_t>(level)], 0) << level;
    // The positive counts on either side guard against an empty result: level 40 of the same
    // branch and level 31 of another one must still be drawn.
    EXPECT_GT(c.byArray.at("creatureCulc")[40], 0);
    EXPECT_GT(c.byArray.at("creatureWar")[31], 0);
}

TEST(BoosterSelfTest, SharedLevelsKeepTheirSkinsUnderScience) {
    TestSupport::TestRuntime test;
    Engine::LogCapture log;
    BoosterPackModelTest::t2();
    const Counts c = read(log.lines());
    EXPECT_EQ(c.total, 500 * 5);
    const auto& science = c.byArray.at("creature");
    // Levels 2 to 4 must not be drawn while the other skins are owned less, and levels 1 and 30
    // show that the science array as a whole is still in play.
    for (int level = 2; level <= 4; ++level)
        EXPECT_EQ(science[static_cast<std::size_t>(level)], 0) << level;
    EXPECT_GT(science[1], 0);
    EXPECT_GT(science[30], 0);
}

TEST(ShuttleSelfTest, StartsTheProgrammeAndLogsStageZeroBeforeAndAfterItsClick) {
    BoardScenario game([](PersistentData& d) { BoardScenarioTest::knowUpTo(d, 8); });
    // Opened once the scenario is up, so lines logged during its start cannot shift the indexes
    // used below.
    Engine::LogCapture log;
    EXPECT_EQ(game.run("selftest shuttle"), "ok\n");
    EXPECT_TRUE(PersistentDataManager::Instance()->shuttle.IsActive());
    std::vector<std::string> lines;
    for (const std::string& l : log.lines())
        if (l.starts_with("info: ")) lines.push_back(l.substr(6));
    // An ASSERT, because the four lines are indexed next and a shorter log would be read past its
    // end.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 12), "shuttleFuel ") << lines[0];
    EXPECT_NE(lines[0].find("substageType:construction"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("substageType:completed"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "task:1/1");
    EXPECT_EQ(lines[3], "currentTask countF:0/0");
}

TEST(SelfTestScript, NamesTheRoutines) {
    BoardScenario game([](PersistentData&) {});
    EXPECT_EQ(game.run("selftest utils"), "ok\n");
    // An unknown name is answered with an error that lists the accepted ones, so this text changes
    // whenever a routine is added.
    EXPECT_EQ(game.run("selftest nothing"), "error: usage: selftest shuttle|booster|booster2|utils\n");
}

}  // namespace
