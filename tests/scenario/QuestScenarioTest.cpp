/*
 * Takes one quest from its last missing step to its reward and on to the next quest. The board
 * starts one merge short, a script performs the merge, and the popup's button pays out. Saved data
 * is read after each stage, because completing a quest and moving past it are separate steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;
using BoardScenarioTest::put;

constexpr const char* kWorld0 = "Board/science/World_0/";
constexpr const char* kPopup = "HUDCommon/Windows/UIMessageQuest/";

TEST(QuestScenario, AMergeCompletesTheQuestAndItsRewardIsTakenFromThePopup) {
    BoardScenario game([](PersistentData& d) {
        d.questData.currentQuest = 1;  // merge 5 times, 200 coins
        d.questData.evosMerged = 4;
        put(d, 0, 0, 1);
        put(d, 0, 1, 1);
    });
    const std::string a = std::string(kWorld0) + "Creature_s0_L1";
    const std::string b = std::string(kWorld0) + "Creature_s1_L1";
    EXPECT_EQ(game.run("dragobj " + a + " " + b), "ok\n");
    auto merged = game.saved();
    ASSERT_TRUE(merged);
    EXPECT_TRUE(merged->questData.isQuestComplete);
    // Completion leaves the quest number alone; it advances to 2 only once the reward is taken.
    EXPECT_EQ(merged->questData.currentQuest, 1);

    EXPECT_EQ(game.run("click HUD/ButtonQuest"), "ok\n");
    EXPECT_TRUE(game.shown(std::string(kPopup) + "ButtonReward"));
    EXPECT_FALSE(game.shown(std::string(kPopup) + "ButtonGo"));
    const float coins = merged->Coins();
    EXPECT_EQ(game.run(std::string("click ") + kPopup + "ButtonReward\nframes 2"), "ok\nok\n");
    EXPECT_TRUE(game.shown(std::string(kPopup) + "ButtonGo")) << "the popup stays open on the next quest";
    EXPECT_FALSE(game.shown(std::string(kPopup) + "ButtonReward"));

    const auto next = game.saved();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->questData.currentQuest, 2);
    EXPECT_FALSE(next->questData.isQuestComplete);
    EXPECT_EQ(next->questData.evosMerged, 0);
    // A lower bound, so coins arriving in the frames between the two reads do not fail the check.
    EXPECT_GE(next->Coins(), coins + 200.0f);
}

}  // namespace
