/*
 * Checks the HUD on seeded boards: the income figure, window counting and badges, reactions to
 * mails, and several small widgets and naming helpers. A test seeds a save through BoardWorld,
 * then calls the HUD, sends a mail or changes the save, and steps frames or seconds where the
 * result comes with a later update. Expected income is summed from the creatures themselves, so
 * those tests check what the HUD adds: the range of worlds, gold DNA and the timers. The tests of
 * the x2 clock and of changed inputs leave that sum to the frame loop and then compare it with a
 * direct refresh or a noted value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "game/audio_text/Localizator.h"
#include "game/board/CreatureMover.h"
#include "game/framework/GM.h"
#include "game/framework/Utils.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/Interstitial.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/boosts/UIBoostX2.h"
#include "ui/boosts/UIBoosts.h"
#include "ui/boosts/UIResetWorld.h"
#include "ui/collections/UICollections.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UISafeArea.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/laboratory/UILaboratory.h"
#include "ui/popups/UIMessageGetRewardShareLink.h"
#include "ui/popups/UIMessageNoRoom.h"
#include "ui/popups/UIMessageQuest.h"
#include "ui/popups/UIMessageRemoteSaveFound.h"
#include "ui/popups/UIMessageTrophy.h"
#include "ui/shops/UIBuyEvo.h"
#include "ui/shops/UIGemShop.h"
#include "ui/shuttle/UIShuttle.h"
#include "ui/upgrades/UIUpgrade.h"

namespace {

using UiReads::caseName;
using UiReads::shown;
using UiReads::textOf;

using BoardTest::BoardWorld;
using BoardTest::Listen;
using BoardTest::PersistentData;
using Vellicor::Localizator;
using Vellicor::Utils;
using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

// The income the creatures of the board earn by themselves, before the HUD's world factors.
float creatureIncome(BoardWorld& inWorld, int inWorldIndex) {
    // Walks all slots of the three branch grids and skips empty ones, for which at gives null. It
    // does not ask whether the world is unlocked; the caller chooses which worlds to add.
    float sum = 0.0f;
    for (BranchType branch : {BranchType::science, BranchType::culture, BranchType::war})
        for (int s = 0; s < GameController::SLOTS; ++s)
            if (const CreatureMover* mover = inWorld.at(inWorldIndex, s, branch)) sum += mover->CPScurrent();
    return sum;
}

// The expected income is a function of the finished world, not a number, because the creatures'
// earnings can be read only once they stand on the board.
struct IncomeCase {
    const char* name;
    std::function<void(PersistentData&)> seed;
    // coinsPS as a function of the creatures' own income per world.
    std::function<float(BoardWorld&)> expected;
};

// Found by GoogleTest through the argument's namespace. The struct holds functions, so without
// this a failure would print it as raw bytes.
void PrintTo(const IncomeCase& c, std::ostream* os) {
    *os << c.name;
}

class CoinsPerSecond : public ::testing::TestWithParam<IncomeCase> {};

TEST_P(CoinsPerSecond, SumsTheUnlockedWorldsWithGoldDNAAndEraTimers) {
    const IncomeCase& c = GetParam();
    BoardWorld world(c.seed);
    UIIngame& hud = *world.gc()._uiIngame;
    // Refreshed by a direct call, so the result does not depend on when the frame loop does it.
    hud.RefreshCoinsPSValue();
    const float expected = c.expected(world);
    // The tolerance grows with the value: 0.001 up to an income of 1, and 0.5 at an income of 500,
    // as float sums lose absolute precision when they get larger.
    EXPECT_NEAR(world.data().coinsPS, expected, 1e-3f * std::max(1.0f, expected));
    // Built from the stored income, not from the expected one, so the allowed difference above
    // cannot tip the rounding of the text.
    EXPECT_EQ(textOf(hud.coinsPSValueText),
              Utils::RoundNumber(world.data().coinsPS) + "/" + Localizator::GetLoc("sys_sec"));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CoinsPerSecond,
    ::testing::Values(IncomeCase{"empty", [](PersistentData&) {}, [](BoardWorld&) { return 0.0f; }},
                      IncomeCase{"two worlds",
                                 [](PersistentData& d) {
                                     // worldUnlocked is the index of the highest open world, so 1
                                     // opens worlds 0 and 1.
                                     d.worldUnlocked = 1;
                                     BoardTest::put(d, 0, 0, 3);
                                     BoardTest::put(d, 1, 0, 8);
                                 },
                                 [](BoardWorld& w) { return creatureIncome(w, 0) + creatureIncome(w, 1); }},
                      IncomeCase{"world above the unlocked ones is not counted",
                                 [](PersistentData& d) {
                                     // The level 8 creature really stands in world 1, so leaving
                                     // it out is the HUD's doing and not the result of an empty
                                     // grid.
                                     d.worldUnlocked = 0;
                                     BoardTest::put(d, 0, 0, 3);
                                     BoardTest::put(d, 1, 0, 8);
                                 },
                                 [](BoardWorld& w) { return creatureIncome(w, 0); }},
                      IncomeCase{"gold DNA and its upgrade",
                                 [](PersistentData& d) {
                                     BoardTest::put(d, 0, 0, 4);
                                     // Active gold DNA is what counts. The factor 1.6 is applied
                                     // to the creatures' sum, which does not contain it.
                                     d.goldDNAActive = 5;
                                     d.upgradesData.upgradeDNABonus = 2;  // 5 x (10 + 2) % = +60 %
                                 },
                                 [](BoardWorld& w) { return creatureIncome(w, 0) * 1.6f; }},
                      IncomeCase{"upgrades and skins are in the creature's own income",
                                 [](PersistentData& d) {
                                     // The skin is for level 4, the level of the creature on the
                                     // board, so it does raise its income. The expected value is
                                     // the plain sum: a HUD that applied the upgrade or the skin
                                     // again would come out too high.
                                     BoardTest::put(d, 0, 0, 4);
                                     d.upgradesData.upgradeWorld1 = 3;
                                     d.skins.items.push_back({BranchType::science, 4, 2, true});
                                 },
                                 [](BoardWorld& w) { return creatureIncome(w, 0); }},
                      IncomeCase{
                          "an era timer doubles its world only",
                          [](PersistentData& d) {
                              d.worldUnlocked = 1;
                              BoardTest::put(d, 0, 0, 3);
                              BoardTest::put(d, 1, 0, 8);
                              // The list gets its seven entries, one for each world, before one is
                              // set. A timer at zero leaves its world at the single rate.
                              d.x2Data.eraTimers.assign(7, 0.0f);
                              d.x2Data.eraTimers[1] = 30.0f;
                          },
                          [](BoardWorld& w) { return creatureIncome(w, 0) + 2.0f * creatureIncome(w, 1); }},
                      IncomeCase{"all three branch grids of a doubled world",
                                 [](PersistentData& d) {
                                     // Level 31 begins world 5, where creatures differ by branch.
                                     // One creature stands in each grid, so a grid left out of the
                                     // sum or of the doubling changes the result.
                                     d.worldUnlocked = 5;
                                     BoardTest::knowUpTo(d, 32);
                                     BoardTest::put(d, 5, 0, 31, BranchType::science);
                                     BoardTest::put(d, 5, 1, 31, BranchType::culture);
                                     BoardTest::put(d, 5, 2, 32, BranchType::war);
                                     d.x2Data.eraTimers.assign(7, 0.0f);
                                     d.x2Data.eraTimers[5] = 10.0f;
                                 },
                                 [](BoardWorld& w) { return 2.0f * creatureIncome(w, 5); }}),
    caseName<IncomeCase>);

TEST(CoinsPerSecondText, TheX2BoostDoublesTheTextButNotTheStoredIncome) {
    BoardWorld world([](auto& d) {
        BoardTest::put(d, 0, 0, 5);
        // Any time left on the boost doubles the displayed figure; how much is left does not
        // matter here.
        d.boostX2Cooldown = 100.0f;
    });
    UIIngame& hud = *world.gc()._uiIngame;
    hud.RefreshCoinsPSValue();
    const float stored = creatureIncome(world, 0);
    // The stored value must stay single: the boost is applied when the text is made, and storing
    // it too would double it twice.
    EXPECT_NEAR(world.data().coinsPS, stored, 1e-4f);
    EXPECT_EQ(textOf(hud.coinsPSValueText),
              Utils::RoundNumber(stored * 2.0f) + "/" + Localizator::GetLoc("sys_sec"));
}

TEST(CoinCounter, FollowsTheOncePerFrameCopyOfTheCoinMail) {
    BoardWorld world;
    UIIngame& hud = *world.gc()._uiIngame;
    // Lets a copy still due from the start go out before the listener is set up, so that it is not
    // counted below.
    world.frames(1);
    // Listens for the combined flags, the copy sent once in a frame, and not for the plain mail of
    // each change.
    Listen copies(MailEnum::CHANGE_COINS | MailEnum::AFTER_TICK);
    world.data().Coins(1000.0f);
    world.data().Coins(2500.0f);
    world.data().Coins(4200.0f);
    // The setter alone must not touch the text; the counter waits for the copy.
    EXPECT_NE(textOf(hud.coinsValueText), Utils::RoundNumber(4200.0f)) << "not before the frame's copy";
    world.frames(1);
    EXPECT_EQ(copies.mails().size(), 1u) << "three changes, one copy";
    EXPECT_EQ(textOf(hud.coinsValueText), Utils::RoundNumber(4200.0f));
}

// ---- windows and board input ----

TEST(WindowCount, BoardInputWaitsUntilTheLastWindowCloses) {
    BoardWorld world([](auto& d) { BoardTest::put(d, 0, 0, 1); });
    UIIngame& hud = *world.gc()._uiIngame;
    CreatureMover* creature = world.at(0, 0);
    ASSERT_NE(creature, nullptr);
    const Engine::Vector2 at = creature->transform().position().xy();
    Listen mails({MailEnum::OPEN_WINDOW, MailEnum::CLOSE_WINDOW});
    Engine::HeadlessAudio& audio = *world.runtime().system<Engine::AudioSystem>().headless();
    // Throws away the sounds requested so far, so the count below covers just these two openings
    // and one closing.
    audio.takeRequests();
    // Two openings and one closing leave the count at 2 - 1 = 1. A plain open or closed flag would
    // already have let board input through.
    hud.uiUpgrade->Show();
    hud.uiBoosts->Show();
    hud.uiUpgrade->Hide();
    EXPECT_EQ(world.gc().isGui, 1);
    int shows = 0;
    for (const Engine::AudioRequest& request : audio.takeRequests())
        shows += request.kind == Engine::AudioRequest::Kind::Play && request.clip == "ui_show" ? 1 : 0;
    EXPECT_EQ(shows, 2) << "one sound per opening, none for closing";
    // The baseline for both taps: the first must leave it as it is, the second must raise it.
    const float coins = world.data().Coins();
    world.press(at);
    world.release(at);
    EXPECT_EQ(world.data().Coins(), coins) << "a tap while a window is open earns nothing";
    // The last open window brings the count to 0, and the same tap at the same place is accepted
    // again.
    hud.uiBoosts->Hide();
    EXPECT_EQ(world.gc().isGui, 0);
    world.press(at);
    world.release(at);
    EXPECT_GT(world.data().Coins(), coins);
    // Order is checked as well as number: both openings come before the first closing.
    EXPECT_THAT(mails.names(), ::testing::ElementsAre(MailEnum::OPEN_WINDOW, MailEnum::OPEN_WINDOW,
                                                      MailEnum::CLOSE_WINDOW, MailEnum::CLOSE_WINDOW));
}

// The window is destroyed without Hide, so the count has to be given back as it goes. Otherwise
// isGui would stay at 1 and the board would take no more input.
TEST(WindowCount, AWindowDestroyedWhileOpenGivesItsCountBack) {
    BoardWorld world;
    UIIngame& hud = *world.gc()._uiIngame;
    hud.uiShuttle->Show();
    ASSERT_EQ(world.gc().isGui, 1);
    Engine::Object::Destroy(hud.uiShuttle->gameObject());
    // Destruction is completed by the frame loop, so the count is read after a frame.
    world.frames(1);
    EXPECT_EQ(world.gc().isGui, 0);
    // Holds whether the reference has become empty or still leads to an inactive window; the first
    // test guards the call.
    EXPECT_FALSE(hud.uiShuttle && hud.uiShuttle->IsActive());
}

// One row for each HUD method that opens a window. The window and the badge are functions because
// the HUD they are read from is created anew in each test.
struct OpenerCase {
    const char* name;
    void (UIIngame::*opener)();
    std::function<UIBaseWindow*(UIIngame&)> window;
    std::function<Engine::Ref<Engine::GameObject>(UIIngame&)> badge;  // hidden by the opener
};

void PrintTo(const OpenerCase& c, std::ostream* os) {
    *os << c.name;
}

class Openers : public ::testing::TestWithParam<OpenerCase> {};

TEST_P(Openers, OpenTheirWindowAndClearTheirBadge) {
    const OpenerCase& c = GetParam();
    BoardWorld world;
    UIIngame& hud = *world.gc()._uiIngame;
    // A case may leave its badge function empty; the badge checks are then skipped.
    Engine::Ref<Engine::GameObject> badge = c.badge ? c.badge(hud) : Engine::Ref<Engine::GameObject>{};
    // Switched on by hand first, so that finding it off afterwards is the opener's work.
    if (badge) badge->SetActive(true);
    (hud.*c.opener)();
    ASSERT_NE(c.window(hud), nullptr);
    EXPECT_TRUE(c.window(hud)->IsActive());
    if (badge) {
        EXPECT_FALSE(badge->activeSelf());
    }
    // Exactly one window was counted, so an opener that shows its window twice or brings up a
    // second one fails.
    EXPECT_EQ(world.gc().isGui, 1);
}

// Not all badges are small icons on the HUD. The share link and gem vault cases hide the very
// button that opens the window, and the reset case clears an icon that belongs to the boosts
// window.
INSTANTIATE_TEST_SUITE_P(
    Hud, Openers,
    ::testing::Values(OpenerCase{"shop", &UIIngame::ShowEvoShop,
                                 [](UIIngame& h) -> UIBaseWindow* { return h.uiBuyEvo.get(); },
                                 [](UIIngame& h) { return h.icoNewBuyEvo; }},
                      OpenerCase{"upgrades", &UIIngame::ShowUpgradeWindow,
                                 [](UIIngame& h) -> UIBaseWindow* { return h.uiUpgrade.get(); },
                                 [](UIIngame& h) { return h.icoNewUpgrades; }},
                      OpenerCase{"boosts", &UIIngame::ShowBoostsWindow,
                                 [](UIIngame& h) -> UIBaseWindow* { return h.uiBoosts.get(); },
                                 [](UIIngame& h) { return h.icoNewBoost; }},
                      OpenerCase{"quest", &UIIngame::ShowQuestWindow,
                                 [](UIIngame& h) -> UIBaseWindow* { return h.uiMessageQuest.get(); },
                                 [](UIIngame& h) { return h.icoNewQuest; }},
                      OpenerCase{"trophies", &UIIngame::ShowTrophyWindow,
                                 [](UIIngame& h) -> UIBaseWindow* { return h.uiMessageTrophy.get(); },
                                 [](UIIngame& h) { return h.icoNewTrophy; }},
                      OpenerCase{
                          "share link reward", &UIIngame::ShowLinkRewardWindow,
                          [](UIIngame& h) -> UIBaseWindow* { return h.uiMessageGetRewardShareLink.get(); },
                          [](UIIngame& h) { return h.uiRewardShareButton; }},
                      OpenerCase{"collections", &UIIngame::ShowCollections,
                                 [](UIIngame& h) -> UIBaseWindow* { return h.uiCollections.get(); },
                                 [](UIIngame& h) { return h.icoNewCollections; }},
                      OpenerCase{"laboratory", &UIIngame::ShowLaboratory,
                                 [](UIIngame& h) -> UIBaseWindow* { return h.uiLaboratory.get(); },
                                 [](UIIngame& h) { return h.icoNewLab; }},
                      OpenerCase{"shuttle", &UIIngame::ShowShuttle,
                                 [](UIIngame& h) -> UIBaseWindow* { return h.uiShuttle.get(); },
                                 [](UIIngame& h) { return h.icoNewShuttle; }},
                      OpenerCase{"gem vault offer", &UIIngame::OnGemVaultOfferPressed,
                                 [](UIIngame& h) -> UIBaseWindow* { return h.uiGemShop.get(); },
                                 [](UIIngame& h) { return h.gemVaultOfferButton; }},
                      OpenerCase{"reset", &UIIngame::ShowResetWorldWindow,
                                 [](UIIngame& h) -> UIBaseWindow* { return h.uiResetWorld.get(); },
                                 [](UIIngame& h) { return h.uiBoosts->goldDNANewIco; }}),
    caseName<OpenerCase>);

TEST(Openers, TheGemShopOpensOnItsTabs) {
    BoardWorld world;
    UIIngame& hud = *world.gc()._uiIngame;
    // Page 0 is the gem page and page 1 the offers. Each check asks for one shown and the other
    // hidden, so a page left over from the last opening is noticed.
    const auto& pages = hud.uiGemShop->tabContainers;
    ASSERT_EQ(pages.size(), 2u);
    hud.ShowOfferShop();
    EXPECT_TRUE(!shown(pages[0]) && shown(pages[1]));
    hud.uiGemShop->Hide();
    hud.ShowGemShop();
    EXPECT_TRUE(shown(pages[0]) && !shown(pages[1]));
}

// ---- mail handlers ----

TEST(ShuttleButton, FuelMailsShowWhatWasAddedAndTheTargetMailOnlyTheFill) {
    BoardWorld world;
    UIIngame& hud = *world.gc()._uiIngame;
    // The text's parent is what gets shown and hidden, so visibility is read there and not on the
    // text itself.
    Engine::GameObject& container = hud.shuttleButtonFuelText->transform().parent()->gameObject();
    ASSERT_FALSE(container.activeSelf()) << "hidden until fuel comes";
    // For this mail the number added comes from the mail's data.
    GM::sendMail(MailEnum::CHANGE_EVO_POINTS, 3);
    EXPECT_EQ(textOf(hud.shuttleButtonFuelText), "+3");
    EXPECT_TRUE(container.activeSelf());
    GM::sendMail(MailEnum::CHANGE_FUEL, 7);
    EXPECT_EQ(textOf(hud.shuttleButtonFuelText), "+1") << "the fixed argument, not the mail's data";
    // Hidden again by hand, because the mails before have shown it and the next one must leave it
    // as it is.
    container.SetActive(false);
    // 25 units fill a quarter of the bar, so a full load is 100.
    world.data().shuttle.prepareToLaunch.fuel = 25.0f;
    GM::sendMail(MailEnum::CHANGE_TARGET_TO_FUEL);
    EXPECT_FALSE(container.activeSelf());
    EXPECT_FLOAT_EQ(hud.shuttleButtonProgressBar->fillAmount(), 0.25f);
}

TEST(InterstitialLabel, ShownByTheAlarmHiddenFromTwentyOneSecondsAndAfterTheAd) {
    BoardWorld world;
    UIIngame& hud = *world.gc()._uiIngame;
    // A scheduler owned by the test takes the place of the HUD's own, so its time can be set to
    // the exact values at the limit.
    auto scheduler = std::make_shared<Ad::Interstitial>();
    hud._interstitial.assign(scheduler, scheduler.get());
    Engine::GameObject& label = hud.interstitialInfoText->gameObject();
    GM::sendMail(MailEnum::SHOW_INTERSTITIAL_ALARM);
    // The text cuts the fraction off: 20.9 is shown as 20, not rounded to 21.
    scheduler->time = 20.9f;
    hud.tick();
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(textOf(hud.interstitialInfoText), Localizator::GetLocFormat("ui_interstitial_timer", {"20"}));
    // The limit itself already hides the label.
    scheduler->time = 21.0f;
    hud.tick();
    EXPECT_FALSE(label.activeSelf());
    GM::sendMail(MailEnum::SHOW_INTERSTITIAL_ALARM);
    // No tick runs between the alarm and this mail, so the label is hidden by the mail and not by
    // the time, which still stands at 21.
    GM::sendMail(MailEnum::INTERSTITIAL_SHOWED);
    EXPECT_FALSE(label.activeSelf());
}

TEST(RemoteSave, AFresherCopyOpensTheQuestionAndNoMakesItWorthless) {
    BoardWorld world;
    UIIngame& hud = *world.gc()._uiIngame;
    auto copy = std::make_shared<PersistentData>();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so each part of the formatted time is
    // different and not zero.
    copy->timePlayed = 3725.0f;
    copy->Coins(12345.0f);
    copy->gems = 17;
    GM::sendMail(MailEnum::HAS_FRESH_SAVE, copy);
    UIMessageRemoteSaveFound& popup = *hud.uiMessageRemoteSaveFound;
    ASSERT_TRUE(popup.IsActive());
    // The popup keeps the very object that was sent, not a copy of it. That is why refusing it
    // below can be seen through the test's own pointer.
    EXPECT_EQ(popup.data, copy);
    EXPECT_EQ(textOf(popup.coinsValueText), Utils::RoundNumber(12345.0f));
    EXPECT_EQ(textOf(popup.gemsValueText), "17");
    EXPECT_EQ(textOf(popup.timePlayedText),
              Localizator::GetLocFormat("ui_save_timeplayed", {Utils::SecondsToTimeFormatHMSLetters(
                                                                  3725.0f, &Localizator::GetLoc)}));
    popup.OnNoPressed();
    EXPECT_FALSE(popup.IsActive());
    // Refusing sets the play time to zero, so the copy no longer counts as the one played longer.
    EXPECT_EQ(copy->timePlayed, 0.0f);
}

TEST(RemoteSave, AMailWithoutACopyIsLoggedAndIgnored) {
    BoardWorld world;
    Engine::LogCapture log;
    // The mail carries a plain number where the handler expects a shared saved game. The handler
    // has to check the type, log the mismatch and leave the popup closed.
    GM::sendMail(MailEnum::HAS_FRESH_SAVE, 5);
    EXPECT_TRUE(log.contains("HAS_FRESH_SAVE without a saved game"));
    EXPECT_FALSE(world.gc()._uiIngame->uiMessageRemoteSaveFound->IsActive());
}

TEST(ResetEffect, ShowsForAMomentThenNamesTheNewEarth) {
    BoardWorld world([](auto& d) { d.worldResets = 2; });
    UIIngame& hud = *world.gc()._uiIngame;
    hud.ResetWorldFXActivate();
    EXPECT_TRUE(shown(hud.fx_ResetWorld));
    // Long enough for the effect to end by itself; the black screen with the name comes after it.
    world.seconds(2.0f);
    EXPECT_FALSE(shown(hud.fx_ResetWorld));
    EXPECT_TRUE(shown(hud.tutorialFadeBlack));
    // Earths are counted from 1, so after two resets the player is on the third.
    EXPECT_EQ(textOf(hud.tutorialFadeBlackEarthNum), Localizator::GetLoc("reset_world_earth") + " #3");
}

TEST(ShuttleCompleted, MarksANewCreatureInTheShop) {
    BoardWorld world;
    UIIngame& hud = *world.gc()._uiIngame;
    // Hidden first, so that the mail has to bring it back.
    hud.icoNewBuyEvo->SetActive(false);
    GM::sendMail(MailEnum::SHUTTLE_CONSTRACTION_COMPLETED);
    EXPECT_TRUE(world.data().newCreatureUnlocked);
    EXPECT_TRUE(shown(hud.icoNewBuyEvo));
}

// ---- world selector ----

TEST(WorldSelector, ShowsButtonsOnlyOnceASecondWorldIsUnlocked) {
    // Unlocked is an index and buttons a count: index 1 gives two buttons and index 6 all seven.
    // Index 0 gives none instead of one, as there is nowhere to switch to.
    for (const auto& [unlocked, buttons] : {std::pair{0, 0}, {1, 2}, {6, 7}}) {
        // Copied into u, because a lambda cannot portably capture a structured binding by its own
        // name in C++17.
        BoardWorld world([u = unlocked](auto& d) { d.worldUnlocked = u; });
        UIWorldSelector& selector = *world.gc()._uiIngame->uiWorldSelector;
        selector.RefreshButtons();
        int count = 0;
        for (const auto& b : selector.worldButtons)
            count += shown(b) ? 1 : 0;
        EXPECT_EQ(count, buttons) << "worldUnlocked " << unlocked;
    }
}

TEST(WorldSelector, X2IconsShowTheShareOfTheirTimerLeft) {
    BoardWorld world([](auto& d) {
        d.worldUnlocked = 2;
        // One step of this upgrade adds 60 seconds to the length of a world's timer.
        d.upgradesData.upgradeComboMult = 1;
    });
    world.gc().X2_TIMER_BONUS = 30.0f;  // full length 30 + 60 = 90 s
    world.data().x2Data.eraTimers.assign(7, 0.0f);
    world.data().x2Data.eraTimers[1] = 45.0f;
    UIWorldSelector& selector = *world.gc()._uiIngame->uiWorldSelector;
    selector.RefreshX2Icons();
    EXPECT_FALSE(shown(selector.icoBoostX2[0]));
    EXPECT_FALSE(shown(selector.icoBoostX2progress[0]));
    ASSERT_TRUE(shown(selector.icoBoostX2[1]));
    ASSERT_TRUE(shown(selector.icoBoostX2progress[1]));
    // 45 of 90 seconds are left, a share of 0.5, and the fill is 0.93 minus that share, 0.43. The
    // image therefore fills up as the time runs out.
    EXPECT_NEAR(selector.icoBoostX2progress[1]->GetComponent<Engine::Image>()->fillAmount(), 0.93f - 0.5f,
                1e-5f);
}

// ---- small widgets ----

TEST(SafeArea, AScreenWithACutOutLosesItsTopNinetyPixels) {
    const Engine::Rect full{0, 0, 1080, 1920};
    EXPECT_EQ(UISafeArea::fitted(full, 1920), full) << "a safe area as tall as the screen stays";
    // The height becomes 1920 - 90 = 1830 whatever the system reported, and the 40 pixels at the
    // bottom are given back. The left edge and the width are taken over unchanged.
    EXPECT_EQ(UISafeArea::fitted({10, 40, 1060, 1800}, 1920), (Engine::Rect{10, 0, 1060, 1830}));
}

TEST(LocalizedFormat, ReplacesNumberedPlaceholdersAndKeepsTheRest) {
    // With the two arguments "7" and "b", {2} has no value and stays as written, and so do a name
    // in braces and a brace that is never closed. Order in the pattern is free: "{1}/{0}" gives
    // "b/7".
    const std::pair<const char*, const char*> cases[] = {
        {"Ad in {0} s", "Ad in 7 s"}, {"{1}/{0}", "b/7"}, {"{2} stays", "{2} stays"},
        {"{x} and {", "{x} and {"},   {"", ""},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(Localizator::Format(pattern, {"7", "b"}), expected) << pattern;
}

}  // namespace

// ---- the x2 clock ----

TEST(X2Clock, RunsTheBoostAndTheEraTimersDownAndTheIncomeFollows) {
    BoardWorld world([](auto& d) { BoardTest::put(d, 0, 0, 5); });
    PersistentData& d = world.data();
    UIIngame& hud = *world.gc()._uiIngame;
    // The income with no timer running, against which the doubled and the restored values are
    // measured.
    hud.RefreshCoinsPSValue();
    const float single = d.coinsPS;
    ASSERT_GT(single, 0.0f);
    d.boostX2Cooldown = 1.0f;
    d.x2Data.eraTimers.assign(7, 0.0f);
    d.x2Data.eraTimers[0] = 0.5f;  // as a full combo bar leaves it
    world.frames(1);
    // The factor is 2 and not 4 although the x2 boost runs as well: the boost changes the text,
    // not the stored income.
    EXPECT_FLOAT_EQ(d.coinsPS, 2.0f * single) << "a started era timer is followed within a frame";
    // Together with the frame before, this passes the half second of the era timer. It must stop
    // at exactly zero, and the income must fall back without a refresh from the test.
    world.seconds(0.6f);
    EXPECT_EQ(d.x2Data.eraTimers[0], 0.0f);
    EXPECT_FLOAT_EQ(d.coinsPS, single);
    // 1.0 less 0.6 leaves 0.4; the tolerance takes up the single frame stepped earlier.
    EXPECT_NEAR(d.boostX2Cooldown, 0.4f, 0.05f);
    // More than the 0.4 seconds left, so without a stop the value would turn negative.
    world.seconds(0.5f);
    EXPECT_EQ(d.boostX2Cooldown, 0.0f) << "stops at zero";
}

// The HUD sums the board again only when an input of the sum changed; each change below must show
// within a frame, as the full sum gives it.
struct IncomeInputCase {
    const char* name;
    std::function<void(BoardWorld&)> change;
    bool changesIncome = true;  // false: the change is undone by the sum itself
};

void PrintTo(const IncomeInputCase& inCase, std::ostream* inOut) {
    *inOut << inCase.name;
}

class IncomeFollowsItsInputs : public ::testing::TestWithParam<IncomeInputCase> {};

TEST_P(IncomeFollowsItsInputs, WithinAFrame) {
    BoardWorld world([](auto& d) {
        // World 1 stays closed although a creature stands there, so that unlocking it is a change
        // with a visible result. The second creature in world 0 is the one that a case removes.
        d.worldUnlocked = 0;
        BoardTest::put(d, 0, 0, 5);
        BoardTest::put(d, 0, 1, 3);
        BoardTest::put(d, 1, 0, 8);
    });
    PersistentData& d = world.data();
    UIIngame& hud = *world.gc()._uiIngame;
    // Lets the income settle, so that a difference after the change is due to the change.
    world.frames(2);
    // Number and text together, because the x2 boost shows in the text alone and would be missed
    // in the stored number.
    const std::string before = std::to_string(d.coinsPS) + textOf(hud.coinsPSValueText);
    GetParam().change(world);
    world.frames(1);
    // Has to be read before the forced refresh below, which would hide an income that had not been
    // updated.
    const std::string followed = std::to_string(d.coinsPS) + textOf(hud.coinsPSValueText);
    // The full sum serves as the reference: what the frame loop arrived at must equal it, to the
    // last digit printed.
    hud.RefreshCoinsPSValue();
    EXPECT_EQ(followed, std::to_string(d.coinsPS) + textOf(hud.coinsPSValueText)) << "stale income";
    // Guards the table itself. A case whose change has no effect would pass the comparison above
    // without testing anything.
    if (GetParam().changesIncome) {
        EXPECT_NE(followed, before) << "the case changes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, IncomeFollowsItsInputs,
    ::testing::Values(IncomeInputCase{"a world upgrade",
                                      [](BoardWorld& w) {
                                          w.data().upgradesData.upgradeWorld1 = 2;
                                          // The step is set along with the level, so that the
                                          // upgrade has a size to be multiplied by.
                                          w.data().upgradesData.upgradeWorld1Step = 10;
                                      }},
                      IncomeInputCase{"gold DNA", [](BoardWorld& w) { w.data().goldDNAActive = 3; }},
                      IncomeInputCase{"skins of a creature on the board",
                                      [](BoardWorld& w) {
                                          // Level 5 matches the creature in slot 0; a skin for a
                                          // level not on the board would leave the income as it
                                          // was.
                                          w.data().skins.items.push_back({BranchType::science, 5, 3, true});
                                      }},
                      IncomeInputCase{"an ascension", [](BoardWorld& w) { w.data().skins.collected[0] = 2; }},
                      IncomeInputCase{"the laboratory's gold income",
                                      [](BoardWorld& w) { w.data().labUpgradeGoldIncome = 5; }},
                      IncomeInputCase{"a world unlocked", [](BoardWorld& w) { w.data().worldUnlocked = 1; }},
                      IncomeInputCase{"a world's x2 timer starts",
                                      [](BoardWorld& w) {
                                          // The list is sized first, then the timer of world 0 is
                                          // set, the one world that is open here.
                                          w.data().x2Data.eraTimers.assign(7, 0.0f);
                                          w.data().x2Data.eraTimers[0] = 30.0f;
                                      }},
                      IncomeInputCase{"the x2 boost starts",
                                      [](BoardWorld& w) { w.data().boostX2Cooldown = 100.0f; }},
                      IncomeInputCase{"a creature removed by the board",
                                      [](BoardWorld& w) { w.gc().removeCreature(*w.at(0, 1)); }},
                      IncomeInputCase{"the stored income overwritten",
                                      [](BoardWorld& w) { w.data().coinsPS = 0.0f; }, false}),
    caseName<IncomeInputCase>);

TEST(X2Clock, AVipBoostIsHeldAtEightHours) {
    BoardWorld world([](auto& d) {
        d.vip = true;
        d.boostX2Cooldown = 10.0f;
    });
    world.seconds(1.0f);
    // Compared for exact equality: the timer is put back to full, so not even the last frame's
    // share may be missing.
    EXPECT_EQ(world.data().boostX2Cooldown, UIBoostX2::VIP_SECONDS);
}

// ---- creature names and room ----

TEST(CreatureNames, KeysFollowLevelBranchAndSkin) {
    // Levels are padded to two digits. The branch enters the key from the levels where branches
    // differ, and the skin ending comes last.
    const std::tuple<int, bool, BranchType, const char*> cases[] = {
        {7, false, BranchType::science, "creature_07"},
        {7, false, BranchType::war, "creature_07"},  // levels every branch shares have one name
        {31, false, BranchType::war, "creature_31_war"},
        {36, true, BranchType::culture, "creature_36_culture_skin"},
        {5, true, BranchType::science, "creature_05_skin"},
    };
    for (const auto& [level, skin, branch, key] : cases)
        EXPECT_EQ(Utils::creatureNameKey(level, skin, branch), key);
}

TEST(CreatureNames, ASkinsNameCarriesThePrefixInTheLanguageInUse) {
    BoardWorld world;
    // Names are looked up through a Localizator in the scene, so one is created before the texts
    // are compared.
    world.runtime().createObject("Localizator").AddComponent<Localizator>(&world.runtime().device());
    // The prefix is a text of its own, put in front of the skin's name without a space from the
    // code.
    EXPECT_EQ(Utils::GetCreatureName(31, true, BranchType::war),
              Localizator::GetLoc("collections_neo") + Localizator::GetLoc("creature_31_war_skin"));
    EXPECT_NE(Utils::GetCreatureName(12, false, BranchType::science), Localizator::missingText);
}

TEST(NoRoom, AFullWorldRefusesThePurchaseAndSaysHowManyFit) {
    // Level 1 creatures fill as many slots as the save allows, which leaves world 0 without a free
    // place.
    BoardWorld world([](auto& d) {
        for (int s = 0; s < d.maxCreaturesNum; ++s)
            BoardTest::put(d, 0, s, 1);
    });
    world.runtime().createObject("Localizator").AddComponent<Localizator>(&world.runtime().device());
    UIIngame& hud = *world.gc()._uiIngame;
    // Level 7 is the first of the second world, so the full first world does not matter. It is
    // asked before the refusal, so the closed popup shows that a successful check opens nothing.
    EXPECT_TRUE(Utils::CheckPurchaseAvailability(7)) << "the second world has room";
    EXPECT_FALSE(hud.uiMessageNoRoom->IsActive());
    // Level 3 belongs to the full world. The check does more than answer: a refusal also opens the
    // message.
    EXPECT_FALSE(Utils::CheckPurchaseAvailability(3));
    ASSERT_TRUE(hud.uiMessageNoRoom->IsActive());
    EXPECT_EQ(textOf(hud.uiMessageNoRoom->messageText),
              Localizator::GetLocFormat("sys_area_full", {std::to_string(world.data().maxCreaturesNum)}));
}
