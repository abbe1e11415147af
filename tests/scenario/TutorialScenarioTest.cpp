#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio_text/Localizator.h"
#include "game/board/GameController.h"
#include "game/board/Tutorial.h"
#include "platform/core/Runtime.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardScenario.h"
#include "ui/hud/UIIngame.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::count;
using Vellicor::Localizator;

constexpr const char* kHand = "GameController/Tutorial/TutorialHand";
constexpr const char* kCloseNewLevel = "click HUDCommon/Windows/UINewEvo/ButtonClose";

std::string in0(const std::string& inName) {
    return "Board/science/World_0/" + inName;
}

std::vector<std::string> tutorialEvents(Engine::LogCapture& inLog) {
    std::vector<std::string> out;
    for (const std::string& line : inLog.take())
        if (line.find("analytics tutorial ") != std::string::npos) out.push_back(line);
    return out;
}

std::vector<std::string> sent(std::initializer_list<int> inValues) {
    std::vector<std::string> out;
    for (const int value : inValues)
        out.push_back("info: analytics tutorial " + std::to_string(value));
    return out;
}

// The HUD's tutorial line as the player reads it, or "" while it is hidden.
std::string tutorialLine() {
    const UIIngame* hud = GameController::instance ? GameController::instance->_uiIngame.get() : nullptr;
    if (!hud || !hud->tutorialTextObject || !hud->tutorialTextObject->activeInHierarchy()) return "";
    return hud->tutorialText ? hud->tutorialText->text() : "<unbound>";
}

TEST(TutorialScenario, AFreshGameIsLedFromTheFirstEggToTheFirstMergeAndSavesFromThenOn) {
    Engine::LogCapture log;
    BoardScenario game({}, /*inPastFirstPlay=*/false);
    // The loader scene would have made it; the lines from the next step on are read from the table.
    Engine::Runtime& runtime = game.host().runtime();
    runtime.createObject("Localizator").AddComponent<Localizator>(&runtime.device());
    game.run("frames 2");
    EXPECT_EQ(tutorialEvents(log), sent({-1, 1}));
    EXPECT_TRUE(game.shown(kHand));
    EXPECT_FALSE(tutorialLine().empty());
    // Once it has glided over, the hand's tip is on the first egg.
    game.run("seconds 1.6");
    const Engine::GameObject* hand = runtime.find(kHand);
    const Engine::GameObject* egg = runtime.find(in0("Egg_s0"));
    ASSERT_TRUE(hand && egg);
    const Engine::Vector2 offset = hand->transform().position().xy() - egg->transform().position().xy();
    EXPECT_NEAR(offset.x, Tutorial::EGG_HAND_OFFSET.x, 1e-3f);
    EXPECT_NEAR(offset.y, Tutorial::EGG_HAND_OFFSET.y, 1e-3f);

    // The first egg; its level's window comes up and is closed, then the second egg arrives.
    ASSERT_TRUE(game.shown(in0("Egg_s0")));
    EXPECT_EQ(game.run("tapobj " + in0("Egg_s0") + "\n" + kCloseNewLevel + "\nframes 2"), "ok\nok\nok\n");
    ASSERT_TRUE(game.shown(in0("Egg_s1")));
    EXPECT_EQ(tutorialEvents(log), sent({2}));
    EXPECT_NE(tutorialLine(), Localizator::missingText);
    EXPECT_EQ(tutorialLine(), Localizator::GetLoc("tutor_step_2_new"));
    // Below the merge step nothing is saved: the file still holds the record the game started from.
    auto before = game.saved();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->tutorialStep, TutorialStep::init);
    EXPECT_EQ(count(*before, 0, 1), 0);
    EXPECT_FALSE(before->firstEggClicked);

    EXPECT_EQ(game.run("tapobj " + in0("Egg_s1") + "\nframes 2"), "ok\nok\n");
    ASSERT_TRUE(game.shown(in0("Creature_s0_L1")));
    ASSERT_TRUE(game.shown(in0("Creature_s1_L1")));
    EXPECT_EQ(tutorialEvents(log), sent({3}));
    EXPECT_EQ(tutorialLine(), Localizator::GetLoc("instant_tutor_step_3"));
    EXPECT_TRUE(game.shown(kHand));

    // The merge reaches step 4, which saves at once, new creature and all.
    EXPECT_EQ(game.run("dragobj " + in0("Creature_s1_L1") + " " + in0("Creature_s0_L1")), "ok\n");
    ASSERT_TRUE(game.shown(in0("Creature_s0_L2")));
    EXPECT_TRUE(tutorialEvents(log).empty());
    EXPECT_FALSE(game.shown(kHand));
    EXPECT_EQ(tutorialLine(), "");
    const auto atMerge = game.saved();
    ASSERT_NE(atMerge, nullptr);
    EXPECT_EQ(atMerge->tutorialStep, TutorialStep::beforeClickShop);
    EXPECT_EQ(count(*atMerge, 0, 2), 1);
    EXPECT_EQ(count(*atMerge, 0, 1), 0);
    EXPECT_TRUE(atMerge->mergedFirstTime);

    // Closing the level-2 window leaves the tutorial waiting: only the level-4 window moves it on.
    EXPECT_EQ(game.run(std::string(kCloseNewLevel) + "\nseconds 3.5"), "ok\nok\n");
    const auto later = game.saved();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->tutorialStep, TutorialStep::beforeClickShop);
    EXPECT_GT(later->Coins(), atMerge->Coins());
    EXPECT_FALSE(game.shown(kHand));
    EXPECT_TRUE(tutorialEvents(log).empty());
}

}  // namespace
