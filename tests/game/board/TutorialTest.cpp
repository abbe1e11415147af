/*
 * Drives the tutorial on a simulated board and checks what each step does to the saved data, the
 * HUD text, the pointing hand and the analytics log. The current step lives in the world's data: a
 * test writes it there, has SetState act on it, lets simulated time pass with seconds or frames,
 * then reads the results back. Creatures have to be placed before a step is applied, because the
 * step takes its target from where they are at that moment. The later tests start from saved
 * games, an unbound text, the new-level window and the shop.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/audio_text/Localizator.h"
#include "game/board/Tutorial.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/log/LogCapture.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UINewEvo.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::PersistentData;
using BoardTest::put;
using Vellicor::Localizator;

// Tolerance for world positions. Screen pixels are compared with a wider 1.0 in
// expectOnShopButton.
constexpr float kNear = 1e-3f;

// The board of a game that is past the tutorial's merge, with the HUD texts read from the real table.
class TutorialBoard {
public:
    // The seed is wrapped in the initializer list because the world is built from it there. The
    // Localizator can only follow in the body, since it needs the runtime and device of the
    // finished world.
    explicit TutorialBoard(const BoardWorld::Seed& inSeed) : world(withTutorial(inSeed)) {
        world.runtime().createObject("Localizator").AddComponent<Localizator>(&world.runtime().device());
    }

    Tutorial& tutorial() { return *world.gc()._tutorial; }
    UIIngame& hud() { return *world.gc()._uiIngame; }
    Engine::GameObject& hand() { return *tutorial().tutorialHand; }
    Engine::Vector2 handAt() { return hand().transform().position().xy(); }
    std::string handState() { return hand().GetComponent<Engine::Animator>()->currentState(); }
    bool textShown() { return hud().tutorialTextObject->activeSelf(); }
    // Reads through the HUD's tutorialText, so it is of use only while that field is bound. The
    // unbound-text test looks at textShown instead.
    std::string text() { return hud().tutorialText->text(); }

    // Applies a step and returns the tutorial analytics values it sent, in order.
    std::vector<int> apply(TutorialStep inStep) {
        // Opened before the step is set, so the result holds just the events of this one call and
        // none from earlier steps.
        Engine::LogCapture log;
        // Writing the step directly lets a test jump to any step without walking through the ones
        // before it. SetState may move the step on again, as it does for init and finish.
        world.data().tutorialStep = inStep;
        tutorial().SetState();
        return events(log);
    }

    // Keeps the order of the log and skips lines of other kinds. A line "info: analytics tutorial
    // -2" yields -2; a matching line without a number after the prefix would make std::stoi throw
    // and fail the test.
    static std::vector<int> events(const Engine::LogCapture& inLog) {
        const std::string prefix = "info: analytics tutorial ";
        std::vector<int> out;
        for (const std::string& line : inLog.lines())
            if (line.rfind(prefix, 0) == 0) out.push_back(std::stoi(line.substr(prefix.size())));
        return out;
    }

    BoardWorld world;

private:
    // Static, as it runs before any member of the board exists. The lambda holds its own copy of
    // the seed. It sets the step first and runs the caller's seed second, so a seed may choose
    // another step; an empty seed is skipped.
    static BoardWorld::Seed withTutorial(const BoardWorld::Seed& inSeed) {
        return [inSeed](PersistentData& d) {
            d.tutorialStep = TutorialStep::beforeClickShop;
            if (inSeed) inSeed(d);
        };
    }
};

void expectNear(Engine::Vector2 inActual, Engine::Vector2 inExpected) {
    EXPECT_NEAR(inActual.x, inExpected.x, kNear);
    EXPECT_NEAR(inActual.y, inExpected.y, kNear);
}

// An egg in the first slot, held at a known spot.
BoardWorld::Seed oneEgg() {
    // The last two arguments are the slot and the level, and level 0 is an egg: put(d, 0, 1, 0)
    // adds a second egg in slot 1. The position itself comes later, from holdAt.
    return [](PersistentData& d) { put(d, 0, 0, 0); };
}

// Throws when the slot is empty, so a wrong seed ends the test with a clear message instead of a
// null dereference. Call it before applying a step that points at the creature.
CreatureMover& holdAt(BoardWorld& inWorld, int inSlot, Engine::Vector2 inAt) {
    CreatureMover* mover = inWorld.at(0, inSlot);
    if (!mover) throw std::logic_error("no creature in the slot");
    BoardWorld::place(*mover, inAt);
    return *mover;
}

// On screen, the hand rests right over the middle of the shop button's top edge.
void expectOnShopButton(BoardWorld& inWorld) {
    // Takes the bare world, not a TutorialBoard, so the continued-game test can use it on a world
    // of its own.
    const Engine::GameObject& hand = *inWorld.gc()._tutorial->tutorialHand;
    const Engine::Vector3 at = hand.transform().position();
    const auto* button = inWorld.gc()._uiIngame->buyEvoButton->GetComponent<Engine::RectTransform>();
    const Engine::Rect r = button->screenRect();
    const Engine::Camera& camera = *Engine::Camera::main();
    const Engine::Vector2 screen = camera.WorldToScreenPoint({at.x, at.y, 0.0f});
    EXPECT_NEAR(screen.x, r.center().x, 1.0f);
    // The rect's y is its lower edge and screen y grows upwards, so y + height is the top edge and
    // the hand must be strictly above it.
    EXPECT_GT(screen.y, r.y + r.height);
    // The lift is a distance in world units, so the edge is converted back to world space before
    // the two heights are compared.
    const Engine::Vector3 edge = camera.ScreenToWorldPoint({r.center().x, r.y + r.height});
    EXPECT_NEAR(at.y - edge.y, Tutorial::SHOP_HAND_LIFT, kNear);
}

// ---- the step table -------------------------------------------------------------------------------

struct StepCase {
    TutorialStep step;
    // Analytics values in the order sent; empty when the step sends none.
    std::vector<int> events;
    std::string textKey;  // empty: the text is hidden
    bool handShown;
    // Whether applying the step writes the game to disk.
    bool saves;
    // The step left in memory afterwards. It differs from step where SetState moves on by itself.
    TutorialStep after;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so a failing case shows its step number instead of raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "step " << static_cast<int>(c.step);
}

class StepTable : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTable, SendsItsEventShowsItsTextAndHandAndSavesWhereItShould) {
    const StepCase& c = GetParam();
    TutorialBoard board(oneEgg());
    holdAt(board.world, 0, {-1.0f, 0.5f});
    // From a step that shows both, so hiding them is seen too.
    board.apply(TutorialStep::clickEgg);
    ASSERT_TRUE(board.textShown());
    ASSERT_TRUE(board.hand().activeSelf());
    // Set after the clickEgg step, so nothing done while preparing the case can carry the mark to
    // disk.
    board.world.data().timePlayed = 4321.0f;  // a mark: on disk only if this step saves

    EXPECT_EQ(board.apply(c.step), c.events);

    EXPECT_EQ(board.world.data().tutorialStep, c.after);
    EXPECT_EQ(board.textShown(), !c.textKey.empty());
    if (!c.textKey.empty()) {
        // Guards the next check, which would also pass if both sides were the missing-text marker.
        EXPECT_NE(board.text(), Localizator::missingText);
        EXPECT_EQ(board.text(), Localizator::GetLoc(c.textKey));
    }
    EXPECT_EQ(board.hand().activeSelf(), c.handShown);
    const auto disk = board.world.onDisk();
    // A saved game is expected on disk even for steps that don't save, so it is the mark, not the
    // presence of a file, that tells whether this step saved.
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->timePlayed == 4321.0f, c.saves);
    if (c.saves) {
        // Compared with the step applied, not with after: finish is stored as finish although
        // memory has already gone on to disable.
        EXPECT_EQ(disk->tutorialStep, c.step);
    }
}

// Two rows move on within one call. From init the tutorial sends -1, goes on to clickEgg and sends
// that step's 1, hence {-1, 1}. beforeClickShop sends nothing and hides both text and hand, yet it
// saves.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, StepTable,
    ::testing::Values(
        StepCase{TutorialStep::init, {-1, 1}, "tutor_step_1_new", true, false, TutorialStep::clickEgg},
        StepCase{TutorialStep::clickEgg, {1}, "tutor_step_1_new", true, false, TutorialStep::clickEgg},
        StepCase{
            TutorialStep::clickSecondEgg, {2}, "tutor_step_2_new", true, false, TutorialStep::clickSecondEgg},
        StepCase{TutorialStep::mergeCreature,
                 {3},
                 "instant_tutor_step_3",
                 true,
                 false,
                 TutorialStep::mergeCreature},
        StepCase{TutorialStep::beforeClickShop, {}, "", false, true, TutorialStep::beforeClickShop},
        StepCase{TutorialStep::clickShop, {4}, "tutor_step_4", true, false, TutorialStep::clickShop},
        // The finish passes straight on to the end, sending its event once.
        StepCase{TutorialStep::finish, {-2}, "", false, true, TutorialStep::disable},
        StepCase{TutorialStep::disable, {}, "", false, false, TutorialStep::disable}));

TEST(TutorialForwardTest, StepsOneAtATimeAndStaysOffOnceOff) {
    TutorialBoard board(oneEgg());
    // Set without SetState, so clickShop's own event 4 never reaches the log. The first forward
    // goes to finish, which sends -2 and passes on to disable; the two further calls must neither
    // move the step nor send anything.
    board.world.data().tutorialStep = TutorialStep::clickShop;
    Engine::LogCapture log;
    board.tutorial().TutorialForward();
    EXPECT_EQ(board.world.data().tutorialStep, TutorialStep::disable);
    board.tutorial().TutorialForward();
    board.tutorial().TutorialForward();
    EXPECT_EQ(board.world.data().tutorialStep, TutorialStep::disable);
    EXPECT_EQ(TutorialBoard::events(log), std::vector<int>{-2});
}

// ---- the hand -------------------------------------------------------------------------------------

TEST(TutorialHandTest, AtTheFirstEggItWaitsHalfASecondThenGlidesOntoTheEggAndIdles) {
    TutorialBoard board(oneEgg());
    CreatureMover& egg = holdAt(board.world, 0, {-1.2f, 0.8f});
    board.hand().transform().setPosition({0.0f, -2.0f, 0.0f});
    board.apply(TutorialStep::clickEgg);
    // Computed from the mover's own targetPosition after the step was applied, the same value the
    // tutorial is expected to have stored.
    const Engine::Vector2 target = egg.targetPosition + Tutorial::EGG_HAND_OFFSET;
    EXPECT_EQ(board.tutorial().targetCreature.get(), &egg);
    expectNear(board.tutorial().targetPosition, target);

    // At 0.45 s the half-second wait is still running, so the hand has not left its start. At 1.05
    // s it must be on its way, between -2 and the target's height, and by 1.55 s it must have
    // arrived.
    board.world.seconds(0.45f);
    expectNear(board.handAt(), {0.0f, -2.0f});
    board.world.seconds(0.6f);
    const Engine::Vector2 midway = board.handAt();
    EXPECT_GT(midway.y, -2.0f);
    EXPECT_LT(midway.y, target.y);
    // Only asks that some animation state is set during the glide; the exact one is pinned down at
    // the end.
    EXPECT_NE(board.handState(), "");
    board.world.seconds(0.5f);
    expectNear(board.handAt(), target);
    EXPECT_EQ(board.handState(), "TutorialHand_Idle");
}

TEST(TutorialHandTest, AtTheSecondEggItStopsThenMovesAtOnceAndIdlesThere) {
    TutorialBoard board([](PersistentData& d) {
        // Slot 0 already holds a level 1 creature, which leaves the one in slot 1 as the only egg
        // the step can pick.
        put(d, 0, 0, 1);
        put(d, 0, 1, 0);
    });
    holdAt(board.world, 0, {-1.2f, 0.8f});
    CreatureMover& second = holdAt(board.world, 1, {1.5f, -0.1f});
    board.apply(TutorialStep::clickSecondEgg);
    EXPECT_EQ(board.tutorial().targetCreature2.get(), &second);
    const Engine::Vector2 target = second.targetPosition + Tutorial::EGG_HAND_OFFSET;
    expectNear(board.tutorial().targetPosition2, target);
    // Checked before any time passes: SetState itself has to switch the animation.
    EXPECT_EQ(board.handState(), "TutorialHand_Stop");
    // There is no half-second wait here as at the first egg, so 1.02 s covers the whole move.
    board.world.seconds(1.02f);
    expectNear(board.handAt(), target);
    EXPECT_EQ(board.handState(), "TutorialHand_Idle");
}

TEST(TutorialHandTest, ANextStepBeforeTheMoveEndedTakesTheHandForItself) {
    TutorialBoard board([](PersistentData& d) {
        put(d, 0, 0, 0);
        put(d, 0, 1, 0);
    });
    holdAt(board.world, 0, {-1.2f, 0.8f});
    holdAt(board.world, 1, {1.5f, -0.1f});
    board.apply(TutorialStep::clickEgg);
    // Still inside the first step's half-second wait, so its glide is pending when the second step
    // arrives.
    board.world.seconds(0.2f);
    // The first egg is still the first of the grid, so move it away from the second's spot.
    board.world.gc().upgradeCreatureFirstLevel(*board.world.at(0, 0));
    board.world.frames(1);
    board.apply(TutorialStep::clickSecondEgg);
    // Adds up to about 2.2 s since the first step, long enough for its wait and glide to have
    // finished. Had that move survived, it would have pulled the hand to the first egg.
    board.world.seconds(2.0f);
    expectNear(board.handAt(), board.tutorial().targetPosition2);
    EXPECT_EQ(board.handState(), "TutorialHand_Idle");
}

TEST(TutorialHandTest, TheMergeDemoGoesFromTheSecondEggToTheFirstOverAndOverUntilTheMerge) {
    TutorialBoard board(oneEgg());
    Tutorial& tutorial = board.tutorial();
    board.apply(TutorialStep::clickSecondEgg);
    // The merge step uses the two positions stored by the egg steps. They are overwritten only
    // after clickSecondEgg has run, because that step stores a position of its own.
    tutorial.targetPosition = {-0.9f, 0.4f};
    tutorial.targetPosition2 = {1.8f, -0.5f};
    board.apply(TutorialStep::mergeCreature);
    expectNear(board.handAt(), tutorial.targetPosition2);
    EXPECT_EQ(board.handState(), "TutorialHand_Stop");
    // One round takes 1.3 s, so at 1.25 s the hand is almost at x = -0.9, having started from 1.8.
    board.world.seconds(1.25f);
    EXPECT_LT(board.handAt().x, -0.8f);  // nearly at the first egg
    // Brings the total to 4.0 s, which is three rounds of 1.3 s plus 0.1 s. The fourth round has
    // just begun, so the hand is near x = 1.8 again.
    board.world.seconds(3 * 1.3f - 1.25f + 0.1f);
    EXPECT_GT(board.handAt().x, 1.0f);  // back near the second one for another round
    EXPECT_TRUE(Engine::Tweens::IsTweening(board.hand()));

    // The demo loops without end, so leaving the step has to stop the tween as well as hide the
    // hand.
    board.apply(TutorialStep::beforeClickShop);
    EXPECT_FALSE(board.hand().activeSelf());
    EXPECT_FALSE(Engine::Tweens::IsTweening(board.hand()));
}

TEST(TutorialHandTest, AtTheShopStepItRestsOnTheShopButtonOverTheBoardAndStandsStill) {
    TutorialBoard board(oneEgg());
    board.apply(TutorialStep::mergeCreature);  // a looping move under way
    board.world.frames(2);
    board.apply(TutorialStep::clickShop);
    EXPECT_FALSE(Engine::Tweens::IsTweening(board.hand()));
    EXPECT_EQ(board.handState(), "TutorialHand_Idle");
    EXPECT_EQ(board.hand().GetComponent<Engine::SpriteRenderer>()->sortingLayerName, "UI");
    EXPECT_FLOAT_EQ(board.hand().transform().localEulerZ(), Tutorial::SHOP_HAND_ANGLE);

    // The hand is measured half a second apart, as a leftover of the merge loop would show as
    // movement.
    const Engine::Vector2 before = board.handAt();
    board.world.seconds(0.5f);
    expectNear(board.handAt(), before);
    expectOnShopButton(board.world);
}

// ---- edge cases -----------------------------------------------------------------------------------

// A step that points the hand at an egg, and its text.
struct NoEggCase {
    TutorialStep step;
    const char* textKey;
};

void PrintTo(const NoEggCase& c, std::ostream* os) {
    *os << "step " << static_cast<int>(c.step);
}

class NoEggTest : public ::testing::TestWithParam<NoEggCase> {};

TEST_P(NoEggTest, TheHandStaysWhereItWasAndTheTextStillChanges) {
    // Level 1 instead of 0, so the board has a creature but no egg to point at.
    TutorialBoard board([](PersistentData& d) { put(d, 0, 0, 1); });
    ASSERT_TRUE(board.world.ofLevel(0, 0).empty());
    // Brings up a text other than the expected one, so the change of text is seen. It also starts
    // the looping move, which is killed below so that only the step under test could move the
    // hand.
    board.apply(TutorialStep::mergeCreature);
    board.hand().transform().setPosition({0.7f, -1.1f, 0.0f});
    Engine::Tweens::Kill(board.hand());
    const Engine::Vector2 kept = board.tutorial().targetPosition;

    board.apply(GetParam().step);
    // Longer than the wait and glide of either egg step, so a move started by mistake would have
    // ended elsewhere.
    board.world.seconds(2.0f);

    expectNear(board.handAt(), {0.7f, -1.1f});
    EXPECT_FALSE(Engine::Tweens::IsTweening(board.hand()));
    expectNear(board.tutorial().targetPosition, kept);
    EXPECT_TRUE(board.textShown());
    EXPECT_EQ(board.text(), Localizator::GetLoc(GetParam().textKey));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, NoEggTest,
                         ::testing::Values(NoEggCase{TutorialStep::clickEgg, "tutor_step_1_new"},
                                           NoEggCase{TutorialStep::clickSecondEgg, "tutor_step_2_new"}));

TEST(TutorialStartTest, ATutorialThatIsOffSwitchesItsObjectOffAndNeverShowsTheHand) {
    BoardWorld world;  // a saved game past the tutorial
    world.frames(2);
    Tutorial& tutorial = *world.gc()._tutorial;
    EXPECT_FALSE(tutorial.gameObject().activeSelf());
    Engine::LogCapture log;
    tutorial.SetState();
    tutorial.TutorialForward();
    world.frames(2);
    // Unlike activeSelf, this also counts switched-off parents, so the hand's own flag doesn't
    // matter.
    EXPECT_FALSE(tutorial.tutorialHand->activeInHierarchy());
    EXPECT_FALSE(world.gc()._uiIngame->tutorialTextObject->activeSelf());
    EXPECT_EQ(world.data().tutorialStep, TutorialStep::disable);
    EXPECT_TRUE(TutorialBoard::events(log).empty());
}

TEST(TutorialStartTest, AContinuedGameAtTheShopStepShowsItsTextAndHandFromTheStart) {
    BoardWorld world([](PersistentData& d) { d.tutorialStep = TutorialStep::clickShop; });
    // SetState is not called here: the tutorial's own start-up has to apply the step found in the
    // saved game.
    world.frames(1);
    EXPECT_TRUE(world.gc()._uiIngame->tutorialTextObject->activeSelf());
    EXPECT_TRUE(world.gc()._tutorial->tutorialHand->activeInHierarchy());
    expectOnShopButton(world);
}

TEST(TutorialTextTest, AnUnboundTextLeavesTheLineShownAndTheStepWorking) {
    TutorialBoard board(oneEgg());
    // The step must still send its event and show the text object and the hand, even with no text
    // to write into.
    board.hud().tutorialText = {};
    EXPECT_EQ(board.apply(TutorialStep::clickEgg), std::vector<int>{1});
    EXPECT_TRUE(board.textShown());
    EXPECT_TRUE(board.hand().activeSelf());
}

// ---- the new-level window and the shop ------------------------------------------------------------

struct CloseCase {
    int level;
    TutorialStep step;
    TutorialStep after;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << "level " << c.level << " at step " << static_cast<int>(c.step);
}

class NewLevelClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(NewLevelClose, OnlyTheLevelFourWindowAtStepFourSendsTheTutorialToTheShop) {
    const CloseCase& c = GetParam();
    TutorialBoard board(oneEgg());
    // Set without SetState, because only the window's closing is under test.
    board.world.data().tutorialStep = c.step;
    UINewEvo& window = *board.hud().uiNewEvo;
    // SetImage also opens the window, as the next check confirms.
    window.SetImage(c.level);
    ASSERT_TRUE(window.IsActive());
    window.CloseWindow();
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(board.world.data().tutorialStep, c.after);
}

// The first row is the one that moves on. The others change either the level, to 2 or 5, or the
// step, and must leave the step as it was.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, NewLevelClose,
    ::testing::Values(CloseCase{4, TutorialStep::beforeClickShop, TutorialStep::clickShop},
                      CloseCase{2, TutorialStep::beforeClickShop, TutorialStep::beforeClickShop},
                      CloseCase{5, TutorialStep::beforeClickShop, TutorialStep::beforeClickShop},
                      CloseCase{4, TutorialStep::mergeCreature, TutorialStep::mergeCreature},
                      CloseCase{4, TutorialStep::clickShop, TutorialStep::clickShop},
                      CloseCase{4, TutorialStep::disable, TutorialStep::disable}));

TEST(TutorialShopTest, TheLevelFourWindowThenTheShopEndTheTutorialAndSaveItsFinish) {
    // The board starts at beforeClickShop, the step from which closing the level 4 window leads to
    // clickShop.
    TutorialBoard board(oneEgg());
    Engine::LogCapture log;
    board.hud().uiNewEvo->SetImage(4);
    board.hud().uiNewEvo->CloseWindow();
    EXPECT_EQ(board.world.data().tutorialStep, TutorialStep::clickShop);
    EXPECT_TRUE(board.hand().activeSelf());
    board.hud().ShowEvoShop();
    EXPECT_EQ(board.world.data().tutorialStep, TutorialStep::disable);
    EXPECT_FALSE(board.hand().activeSelf());
    EXPECT_FALSE(board.textShown());
    // Closing the window sends 4 and opening the shop sends -2. The extra parentheses keep the
    // comma in the list from splitting the macro's arguments.
    EXPECT_EQ(TutorialBoard::events(log), (std::vector<int>{4, -2}));
    // Memory is at disable by now, but the save was made at finish.
    EXPECT_EQ(board.world.onDisk()->tutorialStep, TutorialStep::finish);
}

}  // namespace
