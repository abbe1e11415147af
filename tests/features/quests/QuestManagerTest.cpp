/*
 * Checks the quest line from its fixed chain of quests to the endless cycle that follows. Each
 * test seeds saved progress into a board world, then works through the quest manager: refreshing
 * compares the saved counters with the current target and marks completion, and taking the reward
 * moves to the next quest. The two table suites pin the values of chosen quests, while the single
 * tests follow the button, the counters and the completion mail.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/quests/QuestManager.h"
#include "features/rewards/RewardModel.h"
#include "game/board/GOU.h"
#include "game/framework/MailEnum.h"
#include "platform/ui/Image.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/hud/UIIngame.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::Listen;
using BoardTest::PersistentData;
using Vellicor::Observer::MailEnum;

// The instance has to exist, so a test builds its BoardWorld before the first call.
QuestManager& quests() {
    return *QuestManager::instance;
}

// Takes the current quest's reward as the quest popup does for a reward that is not a creature.
void takeReward() {
    // Taken as a copy before GetReward, which moves the manager on to the next quest.
    const QuestStruct quest = quests().GetCurrentQuestData();
    RewardModel reward;
    reward.type = quest.rewardType;
    reward.value = quest.reward;
    // The amount also goes in as a whole-number level, with any fraction cut off.
    reward.level = static_cast<int>(quest.reward);
    quests().GetReward(reward);
}

struct ChainCase {
    std::string name;
    // Counts from zero over all chains together, so the last quest of the 42 is 41.
    int index;
    std::string chain;
    std::string description;
    TaskType task;
    float target;
    RewardType reward;
    float amount;
};

class QuestChains : public ::testing::TestWithParam<ChainCase> {};

TEST_P(QuestChains, HoldTheirTaskTargetAndReward) {
    // Not used by name below, but it has to stay alive while the manager is read.
    BoardWorld world;
    const ChainCase& c = GetParam();
    // Stops the test on a wrong size, so the index below cannot run past the end of the table.
    ASSERT_EQ(quests().questData.size(), 42u);
    const QuestStruct& q = quests().questData[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(q.name, c.chain);
    EXPECT_EQ(q.description, c.description);
    EXPECT_EQ(q.taskType, c.task);
    EXPECT_EQ(q.taskValue, c.target);
    EXPECT_EQ(q.rewardType, c.reward);
    // Exact comparison works because both sides are single-precision values; the expected number
    // has to be written as the float really holds it.
    EXPECT_EQ(q.reward, c.amount);
}

// Floats near 50 billion lie 4096 apart, so 50000000000 cannot be held and the nearest value is
// 49999998976. The single_precision case pins that rounded amount.
INSTANTIATE_TEST_SUITE_P(Table, QuestChains,
                         ::testing::Values(ChainCase{"first", 0, "quest_chain_1", "quest_type_eggs",
                                                     TaskType::eggs, 2, RewardType::coins, 100},
                                           ChainCase{"boosts", 7, "quest_chain_2", "quest_type_boost",
                                                     TaskType::boosts, 1, RewardType::gems, 10},
                                           ChainCase{"epic", 16, "quest_chain_3", "quest_type_upgrade_epic",
                                                     TaskType::upgradesEpic, 3, RewardType::gems, 15},
                                           ChainCase{"single_precision", 23, "quest_chain_4",
                                                     "quest_type_click", TaskType::clicks, 500,
                                                     RewardType::coins, 49999998976.0f},
                                           ChainCase{"vault", 34, "quest_chain_6", "quest_type_buy_creature",
                                                     TaskType::buyEvos, 200, RewardType::gemvault, 500},
                                           ChainCase{"coins", 37, "quest_chain_7", "quest_type_coins",
                                                     TaskType::coins, 1e17f, RewardType::coins, 5e18f},
                                           ChainCase{"last", 41, "quest_chain_7", "quest_type_click",
                                                     TaskType::clicks, 1500, RewardType::gems, 75}),
                         UiReads::caseName<ChainCase>);

TEST(QuestManager, AFreshGameStartsOnHatchingTwoEggsAndShowsTheButtonAboveLevelOne) {
    // Level 1 is the highest level at which the button stays hidden; the first quest is current
    // all the same.
    BoardWorld low([](PersistentData& d) { d.evoMaxLevel = 1; });
    EXPECT_EQ(quests().currentQuest.taskType, TaskType::eggs);
    EXPECT_EQ(quests().currentQuest.taskValue, 2.0f);
    EXPECT_FALSE(GOU::isActive(quests().questButton));
}

TEST(QuestManager, TheButtonShowsOnceTheHighestLevelIsAboveOne) {
    BoardWorld world([](PersistentData& d) { d.evoMaxLevel = 2; });
    EXPECT_TRUE(GOU::isActive(quests().questButton));
    // The new-quest icon follows completion, not the button, so it stays off while the first quest
    // is open.
    EXPECT_FALSE(GOU::isActive(quests().icoNewQuest));
}

TEST(QuestManager, ReachingTheTargetCompletesAtOnceAndFurtherProgressLeavesTheFill) {
    BoardWorld world([](PersistentData& d) { d.questData.currentQuest = 1; });  // merge 5 times
    PersistentData& d = world.data();
    d.questData.evosMerged = 2;
    // The counter was written straight into the saved data, so the manager has to be told to look
    // again. Two of 5 merges fill the bar to 0.4.
    quests().RefreshValues();
    EXPECT_FLOAT_EQ(quests().questButtonProgress->fillAmount(), 0.4f);
    EXPECT_FALSE(d.questData.isQuestComplete);
    d.questData.evosMerged = 5;
    quests().RefreshValues();
    EXPECT_TRUE(d.questData.isQuestComplete);
    EXPECT_TRUE(GOU::isActive(quests().icoNewQuest));
    // One of 5 would be a fill of 0.2, yet the quest stays complete and the bar full: completion
    // holds until the reward is taken, whatever the counters do.
    d.questData.evosMerged = 1;  // as if a counter changed after completion
    quests().RefreshValues();
    EXPECT_TRUE(d.questData.isQuestComplete);
    EXPECT_FLOAT_EQ(quests().questButtonProgress->fillAmount(), 1.0f);
}

TEST(QuestManager, TakingARewardMovesOnAndClearsTheCountersButNotTheUpgradeCounts) {
    BoardWorld world([](PersistentData& d) {
        d.questData.currentQuest = 3;  // tap 25 times
        d.questData.evosClicked = 25;
        d.questData.eggsClicked = 4;
        d.questData.upgradesPurchased = 6;
        d.questData.upgradesEpicPurchased = 2;
    });
    PersistentData& d = world.data();
    // The seed already holds all 25 taps, so the quest completes during the world's start without
    // a refresh from the test.
    ASSERT_TRUE(d.questData.isQuestComplete);
    // Read before the reward, to measure the gain.
    const float coins = d.Coins();
    takeReward();
    EXPECT_EQ(d.questData.currentQuest, 4);
    EXPECT_FALSE(d.questData.isQuestComplete);
    EXPECT_EQ(d.questData.evosClicked, 0);
    EXPECT_EQ(d.questData.eggsClicked, 0);
    // Upgrade counts run on from quest to quest, unlike the tap counters. The next quest counts
    // upgrades, and it still starts out as not complete with these 6 on record.
    EXPECT_EQ(d.questData.upgradesPurchased, 6);
    EXPECT_EQ(d.questData.upgradesEpicPurchased, 2);
    EXPECT_EQ(quests().currentQuest.taskType, TaskType::upgrades);
    // A lower bound, so coins from another source in the meantime do not fail the test.
    EXPECT_GE(d.Coins(), coins + 500.0f);
}

TEST(QuestManager, TheLastChainRewardOpensTheEndlessCycleAndSendsQuestCompletedOnce) {
    BoardWorld world([](PersistentData& d) {
        d.questData.currentQuest = 41;
        d.questData.evosClicked = 1500;
    });
    PersistentData& d = world.data();
    ASSERT_TRUE(d.questData.isQuestComplete);
    // Created after the world has started, so it records only what taking the reward sends.
    Listen completed(MailEnum::QUEST_COMPLETED);
    takeReward();
    // Has to stop the test when it fails, since the next line reads the first mail.
    ASSERT_EQ(completed.mails().size(), 1u);
    // The mail carries 42, the same number that currentQuest shows from then on: one past the last
    // chain quest.
    EXPECT_EQ(completed.mails()[0].data.as<int>(), 42);
    EXPECT_TRUE(d.questData.isEndlessUnlocked);
    const auto& endless = d.questData.endlessData;
    EXPECT_EQ(endless.currentQuest, 0);
    // The test does not fix the difficulty or the kind of reward, so it accepts the whole range
    // and derives the target from what was saved.
    EXPECT_GE(endless.currentDifficulty, 0);
    EXPECT_LE(endless.currentDifficulty, 3);
    EXPECT_TRUE(endless.currentReward == RewardType::creature || endless.currentReward == RewardType::gems ||
                endless.currentReward == RewardType::goldDna);
    EXPECT_EQ(quests().currentQuest.name, "quest_chain_8");
    EXPECT_EQ(quests().currentQuest.taskType, TaskType::eggs);
    // Each difficulty step adds 50 eggs to a base of 200: difficulty 0 asks for 200, difficulty 3
    // for 350.
    EXPECT_EQ(quests().currentQuest.taskValue,
              200.0f + 50.0f * static_cast<float>(endless.currentDifficulty));

    // Setting the flag by hand stands in for reaching each target. Four takes lead from endless
    // quest 0 over 1, 2 and 3 back to 0, which raises the round to 1.
    for (int round = 0; round < 4; ++round) {
        d.questData.isQuestComplete = true;
        takeReward();
    }
    EXPECT_EQ(completed.mails().size(), 1u) << "sent once per game";
    // The chain index stays put in the endless cycle; only the endless data moves.
    EXPECT_EQ(d.questData.currentQuest, 42);
    EXPECT_EQ(d.questData.endlessData.currentQuest, 0) << "the fourth endless quest wraps to the first";
    EXPECT_EQ(d.questData.endlessData.endlessRound, 1);
}

struct EndlessCase {
    std::string name;
    // Slot in the endless cycle, 0 to 3, separate from the chain index.
    int quest;
    int difficulty;
    RewardType reward;
    TaskType task;
    float target;
    float amount;
};

class EndlessQuests : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessQuests, ScaleTargetAndRewardWithTheDifficulty) {
    const EndlessCase& c = GetParam();
    // Capturing by reference is enough here, because the parameter outlives the test body.
    BoardWorld world([&c](PersistentData& d) {
        // An index of 42 together with the unlock flag puts the save into the endless cycle; the
        // three fields below then choose the quest.
        d.questData.currentQuest = 42;
        d.questData.isEndlessUnlocked = true;
        d.questData.endlessData.currentQuest = c.quest;
        d.questData.endlessData.currentDifficulty = c.difficulty;
        d.questData.endlessData.currentReward = c.reward;
    });
    // Slot and difficulty set the task and its target, while the saved reward kind is kept and
    // only its amount is worked out.
    const QuestStruct q = quests().GetCurrentQuestData();
    EXPECT_EQ(q.taskType, c.task);
    EXPECT_EQ(q.taskValue, c.target);
    EXPECT_EQ(q.rewardType, c.reward);
    EXPECT_EQ(q.reward, c.amount);
}

// The reward kind is independent of the slot. The cases cover difficulties 0, 2 and 3, and a
// creature reward has the amount 1 even at difficulty 2.
INSTANTIATE_TEST_SUITE_P(
    Table, EndlessQuests,
    ::testing::Values(EndlessCase{"clicks_hardest_gold_dna", 3, 3, RewardType::goldDna, TaskType::clicks,
                                  1750, 12},
                      EndlessCase{"merge_easy_gems", 1, 0, RewardType::gems, TaskType::merge, 250, 30},
                      EndlessCase{"combo_creature", 2, 2, RewardType::creature, TaskType::combo, 30, 1}),
    UiReads::caseName<EndlessCase>);

}  // namespace
