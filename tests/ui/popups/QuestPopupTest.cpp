// The quest popup played through the script driver: the HUD's quest button opens it, its buttons are
// clicked, and the popup's controls and the saved record tell what happened.
#include <gtest/gtest.h>

#include <string>

#include "game/audio_text/Localizator.h"
#include "game/board/GameController.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageQuest.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;
using BoardScenarioTest::put;
using UiReads::shown;
using UiReads::textOf;
using Vellicor::Localizator;

const std::string kPopup = "HUDCommon/Windows/UIMessageQuest";

// Goes through the running game's HUD, so a QuestPopup has to be alive while the result is used.
UIMessageQuest& popup() {
    return *GameController::hud()->uiMessageQuest;
}

// A game on one chain quest, its popup opened from the HUD.
struct QuestPopup {
    // The quest is set first and the extra seed runs after it, so a test can add to or override
    // the quest data. An empty extra seed is skipped.
    explicit QuestPopup(int inQuest, const BoardScenario::Seed& inMore = {})
        : game([=](PersistentData& d) {
              d.questData.currentQuest = inQuest;
              if (inMore) inMore(d);
          }) {
        open = game.run("click HUD/ButtonQuest\nframes 1");
    }
    // Returns one reply for the click and one for the frame, so "ok\nok\n" means the button was
    // found and the game ran on.
    std::string click(const std::string& inButton) {
        return game.run("click " + kPopup + "/" + inButton + "\nframes 1");
    }

    BoardScenario game;
    std::string open;
};

// One quest of the chain and what its popup must show. target is put into the text named by
// infoKey, and progress is the count a new game starts with.
struct RewardCase {
    std::string name;
    int quest;
    std::string infoKey;
    std::string target;
    std::string progress;
    std::string icon;  // the one reward picture shown; empty for a creature
    std::string amount;
};

class QuestPopupReward : public ::testing::TestWithParam<RewardCase> {};

TEST_P(QuestPopupReward, ShowsTheTaskProgressAndExactlyItsRewardPicture) {
    const RewardCase& c = GetParam();
    QuestPopup p(c.quest);
    ASSERT_EQ(p.open, "ok\nok\n");
    const UIMessageQuest& w = popup();
    EXPECT_EQ(textOf(w.infoText), Localizator::GetLocFormat(c.infoKey, {c.target}));
    EXPECT_EQ(textOf(w.progressText), c.progress);
    // The two panels exclude each other: a creature reward uses its own panel, everything else the
    // panel with the pictures.
    EXPECT_EQ(shown(w.creaturePanel), c.icon.empty());
    EXPECT_EQ(shown(w.rewardPanel), !c.icon.empty());
    const std::pair<std::string, Engine::Ref<Engine::GameObject>> icons[] = {{"Coins", w.coinsImage},
                                                                             {"Gems", w.gemsImage},
                                                                             {"GemVault", w.gemsVaultImage},
                                                                             {"GoldDNA", w.goldDNAImage},
                                                                             {"Booster", w.boosterImage}};
    // Each picture is compared with the expected name, so exactly one may show. For a creature the
    // name is empty, matches none, and all five must be hidden.
    for (const auto& [name, icon] : icons)
        EXPECT_EQ(shown(icon), name == c.icon) << name;
    if (!c.icon.empty()) {
        EXPECT_EQ(textOf(w.rewardText), c.amount);
    }
    EXPECT_TRUE(shown(w.okButton));
    EXPECT_FALSE(shown(w.rewardButton)) << "not complete yet";
}

// One case for each kind of reward. The era quest starts at 1/4 where the others start at 0.
INSTANTIATE_TEST_SUITE_P(
    Rewards, QuestPopupReward,
    ::testing::Values(RewardCase{"coins", 0, "quest_type_eggs", "2", "0/2", "Coins", "100"},
                      RewardCase{"gems", 7, "quest_type_boost", "1", "0/1", "Gems", "10"},
                      RewardCase{"booster", 18, "quest_type_era", "4", "1/4", "Booster", "1"},
                      RewardCase{"creature", 19, "quest_type_eggs", "50", "0/50", "", ""},
                      RewardCase{"vault", 26, "quest_type_eggs", "100", "0/100", "GemVault", "500"},
                      RewardCase{"gold_dna", 40, "quest_type_combo", "20", "0/20", "GoldDNA", "5"}),
    UiReads::caseName<RewardCase>);

TEST(QuestPopup, GoToAnEraTaskSwitchesToTheLastOpenWorldBelowItAndCloses) {
    // With worldUnlocked at 1, era 4 is still out of reach, so the button leads to the highest
    // open world instead.
    QuestPopup p(18, [](PersistentData& d) { d.worldUnlocked = 1; });  // reach era 4
    ASSERT_EQ(p.open, "ok\nok\n");
    EXPECT_EQ(p.click("ButtonGo"), "ok\nok\n");
    // Leaves time for the move to the other world to finish before the result is read.
    p.game.run("seconds 2");
    EXPECT_FALSE(p.game.shown(kPopup));
    // currentWorld counts from 1, so the open world with index 1 is 2 here.
    EXPECT_EQ(GameController::instance->currentWorld, 2) << "world index 1";
}

TEST(QuestPopup, GoToABuyingTaskOpensTheCreatureShop) {
    QuestPopup p(2);  // buy 2 creatures
    ASSERT_EQ(p.open, "ok\nok\n");
    EXPECT_EQ(p.click("ButtonGo"), "ok\nok\n");
    EXPECT_FALSE(p.game.shown(kPopup));
    EXPECT_TRUE(p.game.shown("HUDCommon/Windows/UIBuyEvo"));
}

TEST(QuestPopup, ACreatureRewardWithoutRoomOpensTheNoRoomPopupAndKeepsTheQuestClaimable) {
    QuestPopup p(19, [](PersistentData& d) {  // hatch 50 eggs: a creature of the highest level
        // The quest asks for 50 eggs, so this count makes it complete and brings up the reward
        // button.
        d.questData.eggsClicked = 50;
        // Fills all 16 slots of the first world, which leaves the creature no place to go.
        for (int slot = 0; slot < 16; ++slot)
            put(d, 0, slot, 1);
    });
    ASSERT_EQ(p.open, "ok\nok\n");
    ASSERT_TRUE(shown(popup().rewardButton));
    EXPECT_EQ(p.click("ButtonReward"), "ok\nok\n");
    EXPECT_FALSE(p.game.shown(kPopup));
    EXPECT_TRUE(p.game.shown("HUDCommon/Windows/UIMessageNoRoom"));
    const auto saved = p.game.saved();
    ASSERT_TRUE(saved);
    // The chain must not move on: quest 19 stays current and complete, so the reward can be
    // claimed once there is room.
    EXPECT_EQ(saved->questData.currentQuest, 19);
    EXPECT_TRUE(saved->questData.isQuestComplete);
}

}  // namespace
