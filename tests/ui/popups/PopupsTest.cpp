// The popups over a built game scene: what each fills in on opening and what its buttons do.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "features/inventory/ItemEnum.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/framework/Utils.h"
#include "platform/core/Runtime.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldIconWidget.h"
#include "ui/laboratory/UIResearchAlien.h"
#include "ui/popups/UIMessageAlienNoMerge.h"
#include "ui/popups/UIMessageGetRewardShareLink.h"
#include "ui/popups/UIMessageNoGems.h"
#include "ui/popups/UIMessageNoVideoReward.h"
#include "ui/popups/UIMessageRateUs.h"
#include "ui/popups/UIMessageSpeedUpVideo.h"
#include "ui/popups/UIMessageTrophy.h"
#include "ui/popups/UINewAlien.h"
#include "ui/popups/UINewEra.h"
#include "ui/popups/UINewEvo.h"
#include "ui/shops/UIGemVault.h"

namespace {

using BoardTest::BoardWorld;
using Vellicor::Localizator;

// Put in front of each path by click, shown and textAt, so tests name a control from its window
// on.
const std::string kWindows = "HUDCommon/Windows/";

UIIngame& hud(BoardWorld& inWorld) {
    return *inWorld.gc()._uiIngame;
}

// Fires the button's handler directly, with no pointer input and no look at whether the button is
// shown. A failed ASSERT leaves only this helper; the calling test runs on.
void click(BoardWorld& inWorld, const std::string& inPath) {
    Engine::GameObject* object = inWorld.runtime().find(kWindows + inPath);
    ASSERT_NE(object, nullptr) << inPath;
    Engine::Button* button = object->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr) << inPath;
    button->onClick.Invoke();
}

// A hidden parent makes a control not shown, and so does a missing object. A false answer
// therefore does not tell a hidden control from a mistyped path.
bool shown(BoardWorld& inWorld, const std::string& inPath) {
    Engine::GameObject* object = inWorld.runtime().find(kWindows + inPath);
    return object && object->activeInHierarchy();
}

std::string textAt(BoardWorld& inWorld, const std::string& inPath) {
    Engine::GameObject* object = inWorld.runtime().find(kWindows + inPath);
    Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// Gives the index of the first active icon, or -1 when none is active, which is what the last
// world expects for its next icon.
int shownWorldIcon(const UIWorldIconWidget& inIcons) {
    for (std::size_t i = 0; i < inIcons.worldIcons.size(); ++i)
        if (GOU::isActive(inIcons.worldIcons[i])) return static_cast<int>(i);
    return -1;
}

// One creature level and what the popup must show for it. The progress bar has two values: fill is
// where it stands on opening, valTo is where it is heading. worldCurrent counts from 0.
struct NewLevelCase {
    const char* name;
    int level;
    bool vip;
    int gems;
    float valTo;
    float fill;
    int worldCurrent;
    bool share;
};

// gtest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const NewLevelCase& inCase, std::ostream* os) {
    *os << inCase.name;
}

class NewLevelPopup : public ::testing::TestWithParam<NewLevelCase> {};

TEST_P(NewLevelPopup, ShowsTheCreatureItsGemsAndTheWayToTheNextWorld) {
    const NewLevelCase& c = GetParam();
    BoardWorld world([&c](auto& d) { d.vip = c.vip; });
    UINewEvo& popup = *hud(world).uiNewEvo;
    // SetImage both fills the popup and opens it, so the checks below need no separate show call.
    popup.SetImage(c.level);
    ASSERT_TRUE(popup.IsActive());
    EXPECT_EQ(popup.gemReward, c.gems);
    EXPECT_EQ(popup.gemRewardText->text(), "+" + std::to_string(c.gems));
    // Level 1 has a gemReward of 1 like its neighbours, yet its gem row stays hidden.
    EXPECT_EQ(shown(world, "UINewEvo/Gems"), c.level > 1);
    EXPECT_FLOAT_EQ(popup.valTo, c.valTo);
    EXPECT_FLOAT_EQ(popup.progressImage->fillAmount(), c.fill);
    EXPECT_EQ(shownWorldIcon(*popup.iconWorldCurrent), c.worldCurrent);
    // The last world has no next one to show.
    EXPECT_EQ(shownWorldIcon(*popup.iconWorldNext), c.worldCurrent < 6 ? c.worldCurrent + 1 : -1);
    EXPECT_EQ(shown(world, "UINewEvo/ButtonShare"), c.share);
    EXPECT_EQ(textAt(world, "UINewEvo/Name"),
              Vellicor::Utils::GetCreatureName(c.level, false, BranchType::science));
}

// From level 2 on the bar moves in sixths and a world's bar ends on the first level of the next:
// level 7 runs from 5/6 to 1 and still shows world 0, level 8 starts again from 0 in world 1.
// Level 1 gets half a step, 0 to 1/12, and level 2 the other half. Gems are 1 + (level - 1) / 6 in
// whole numbers, so 7 gives 2 and 42 gives 7; a VIP gets double, 4 at level 7.
INSTANTIATE_TEST_SUITE_P(
    Levels, NewLevelPopup,
    ::testing::Values(NewLevelCase{"First", 1, false, 1, 1.0f / 12.0f, 0.0f, 0, false},
                      NewLevelCase{"Second", 2, false, 1, 1.0f / 6.0f, 1.0f / 12.0f, 0, false},
                      NewLevelCase{"LastOfWorld0", 6, false, 1, 5.0f / 6.0f, 4.0f / 6.0f, 0, false},
                      NewLevelCase{"FirstOfWorld1", 7, false, 2, 1.0f, 5.0f / 6.0f, 0, true},
                      NewLevelCase{"FirstOfWorld1Vip", 7, true, 4, 1.0f, 5.0f / 6.0f, 0, true},
                      NewLevelCase{"SecondOfWorld1", 8, false, 2, 1.0f / 6.0f, 0.0f, 1, true},
                      NewLevelCase{"Top", 42, false, 7, 5.0f / 6.0f, 4.0f / 6.0f, 6, true}),
    [](const auto& inInfo) { return std::string(inInfo.param.name); });

TEST(NewLevelPopup, ClosingTheFirstLevelOfAWorldPaysAndAnnouncesTheWorld) {
    BoardWorld world;
    // Taken before the popup opens, so the check measures the gain and does not depend on the
    // starting balance.
    const int gems = world.data().GemsTotal();
    hud(world).uiNewEvo->SetImage(7);
    click(world, "UINewEvo/ButtonClose");
    EXPECT_EQ(world.data().GemsTotal(), gems + 2);
    EXPECT_FALSE(shown(world, "UINewEvo"));
    // The era popup is opened by the closing of this one; the checks below it mean nothing without
    // it.
    ASSERT_TRUE(shown(world, "UINewEra"));
    EXPECT_TRUE(shown(world, "UINewEra/Era_1"));
    EXPECT_FALSE(shown(world, "UINewEra/Era_0"));
    // The text keys count from 1 while the era objects count from 0, so world 1 is Era_1 but
    // eraname_02.
    EXPECT_EQ(textAt(world, "UINewEra/Name"), Localizator::GetLoc("eraname_02"));
    EXPECT_EQ(textAt(world, "UINewEra/Time"), Localizator::GetLoc("eratime_02"));
}

// The rate-us levels pay their gems too: the question used to close the popup before it paid.
TEST(NewLevelPopup, ARateUsLevelPaysItsGemsBeforeAskingAndAsksOnlyUntilAnswered) {
    for (const bool answered : {false, true}) {
        BoardWorld world([answered](auto& d) { d.isRateUs = answered; });
        const int gems = world.data().GemsTotal();
        // Level 12 is the last of its world, 7 to 12, so no era popup is due and the rate-us
        // question is the only window that may follow. Its reward is 1 + 11 / 6 = 2 gems.
        hud(world).uiNewEvo->SetImage(12);
        click(world, "UINewEvo/ButtonClose");
        EXPECT_EQ(world.data().GemsTotal(), gems + 2) << answered;
        EXPECT_EQ(shown(world, "UIMessageRateUs"), !answered);
        EXPECT_FALSE(shown(world, "UINewEvo"));
        EXPECT_FALSE(shown(world, "UINewEra"));
    }
}

TEST(NewLevelPopup, ClosingTheTopLevelStartsTheShuttleProgramme) {
    BoardWorld world;
    // The programme must be off at first, or the check after the click would prove nothing.
    ASSERT_FALSE(world.data().shuttle.IsActive());
    hud(world).uiNewEvo->SetImage(UINewEvo::SHUTTLE_LEVEL);
    click(world, "UINewEvo/ButtonClose");
    EXPECT_TRUE(world.data().shuttle.IsActive());
}

TEST(NewLevelPopup, SharingOpensTheShareRewardAndClosesAsTheCloseButtonDoes) {
    BoardWorld world;
    const int gems = world.data().GemsTotal();
    // Level 9 lies inside a world, so no era popup joins in, and it is past level 6, so the share
    // button is offered. Sharing must pay the same 2 gems as closing.
    hud(world).uiNewEvo->SetImage(9);
    click(world, "UINewEvo/ButtonShare");
    EXPECT_EQ(world.data().GemsTotal(), gems + 2);
    EXPECT_FALSE(shown(world, "UINewEvo"));
    EXPECT_TRUE(shown(world, "UIMessageGetReward"));
}

TEST(SpeedUpVideoPopup, OpeningAndClosingLeavesTheOpenWindowCountWhereItWas) {
    BoardWorld world;
    world.frames(1);
    // The count is compared with this baseline, not with zero, so windows already counted at the
    // start do not matter. Showing must add one and closing must take that same one away.
    const int before = world.gc().isGui;
    hud(world).uiMessageSpeedUpVideo->Show();
    EXPECT_EQ(world.gc().isGui, before + 1);
    click(world, "UIMessageSpeedUpVideo/ButtonWatch");
    EXPECT_FALSE(shown(world, "UIMessageSpeedUpVideo"));
    EXPECT_EQ(world.gc().isGui, before);
}

TEST(NewEraPopup, AWorldOutOfRangeIsClampedToTheLast) {
    BoardWorld world;
    UINewEra& popup = *hud(world).uiNewEra;
    Engine::LogCapture log;
    // Worlds run from 0 to 6, so 9 becomes 6, whose text key is eraname_07. The log capture has to
    // exist before this call to hold the message about the clamping.
    popup.ShowEraImage(9);
    EXPECT_EQ(popup._worldNum, 6);
    EXPECT_TRUE(shown(world, "UINewEra/Era_6"));
    EXPECT_EQ(textAt(world, "UINewEra/Name"), Localizator::GetLoc("eraname_07"));
    EXPECT_TRUE(log.contains("clamped"));
}

// A VIP gets one booster pack for a new world (a pack reward of value 0 would grant none).
TEST(NewEraPopup, ClosingMovesToTheWorldAndAVipGetsOnePack) {
    for (const bool vip : {false, true}) {
        BoardWorld world([vip](auto& d) {
            d.vip = vip;
            d.worldUnlocked = 2;
        });
        // Packs are compared by difference, so whatever the new game starts with does not matter:
        // a VIP gains one, others none.
        const int packs = world.data().inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0);
        hud(world).uiNewEra->ShowEraImage(2);
        click(world, "UINewEra/ButtonClose");
        EXPECT_EQ(world.data().inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0),
                  packs + (vip ? 1 : 0));
        // currentWorld counts from 1 while ShowEraImage counts from 0, so world 2 here is 3 there.
        EXPECT_EQ(world.gc().currentWorld, 3);
        EXPECT_FALSE(shown(world, "UINewEra"));
    }
}

TEST(NewAlienPopup, ShowsTheAlienAndPaysItsGemsOnClosing) {
    BoardWorld world;
    UINewAlien& popup = *hud(world).uiNewAlien;
    // With a reward of 0 the gem check at the end would pass even if nothing were paid.
    ASSERT_GT(popup.gemReward, 0);
    const int gems = world.data().GemsTotal();
    popup.SetImage(ZooCreatureEnum::unicorn);
    EXPECT_EQ(textAt(world, "UINewAlien/Name"), Localizator::GetLoc("alien_unicorn"));
    // The pictures are held in the order of the kinds, counted from 0, and the unicorn is the
    // fourth.
    EXPECT_EQ(popup.evoImage->sprite(), popup.evoImages[3]);
    EXPECT_FALSE(shown(world, "UINewAlien/ButtonShare"));
    click(world, "UINewAlien/ButtonClose");
    EXPECT_EQ(world.data().GemsTotal(), gems + popup.gemReward);
}

TEST(NewAlienPopup, AKindOutOfRangeIsClamped) {
    BoardWorld world;
    UINewAlien& popup = *hud(world).uiNewAlien;
    // Both ends are covered: 40 lands on the last kind, the manta, and -3 on the first, the cat.
    // The name lookup is static and clamps by itself, without a popup.
    popup.SetImage(static_cast<ZooCreatureEnum>(40));
    EXPECT_EQ(popup.evoImage->sprite(), popup.evoImages.back());
    EXPECT_EQ(textAt(world, "UINewAlien/Name"), Localizator::GetLoc("alien_manta"));
    EXPECT_EQ(UINewAlien::AlienName(static_cast<ZooCreatureEnum>(-3)), "cat");
}

TEST(ShareLinkReward, ADayOfDoubledIncomeFromZeroWhateverTheBoostOwedAndTakenOnce) {
    // A boost left below zero must not shorten the reward: adding a day to -5 would give 86395
    // seconds, while the full 24 * 3600 = 86400 is expected.
    BoardWorld world([](auto& d) { d.boostX2Cooldown = -5.0f; });
    hud(world).ShowLinkRewardWindow();
    EXPECT_EQ(textAt(world, "UIMessageGetRewardShareLink/Info"),
              Localizator::GetLocFormat("offer_weekly_x2_info", {"24"}));
    Engine::LogCapture log;
    click(world, "UIMessageGetRewardShareLink/ButtonClaim");
    EXPECT_FLOAT_EQ(world.data().boostX2Cooldown, 86400.0f);
    // This flag in the saved data is what records that the reward has been taken.
    EXPECT_TRUE(world.data().dynamicLinkRewardClaimed);
    EXPECT_TRUE(log.contains("analytics share_link_rewarded"));
    EXPECT_FALSE(shown(world, "UIMessageGetRewardShareLink"));
}

TEST(NoGemsPopup, ShowsTheVaultAndLeadsToIt) {
    // The vault's offer shows double its content, so 30 stored gems read "+30" and "+60".
    BoardWorld world([](auto& d) { d.dnaBankValue = 30; });
    hud(world).uiMessageNoGems->Show();
    EXPECT_EQ(textAt(world, "UIMessageNoGems/VaultValue"), "+30");
    EXPECT_EQ(textAt(world, "UIMessageNoGems/VaultOffer"), "+60");
    Engine::LogCapture log;
    click(world, "UIMessageNoGems/ButtonGemVault");
    EXPECT_TRUE(log.contains("analytics DNAvault_offer_pressed"));
    EXPECT_FALSE(shown(world, "UIMessageNoGems"));
    EXPECT_TRUE(hud(world).uiGemVault->IsActive());
}

TEST(AlienNoMergePopup, LeadsToTheResearchOfItsBiome) {
    BoardWorld world;
    hud(world).uiAlienNoMerge->Init("zoo_alien_2", "zoo_alien_3", BiomeEnum::GRASS);
    // The second name passed to Init is the sprite of the second picture.
    EXPECT_EQ(hud(world).uiAlienNoMerge->alienImage2->sprite(), "zoo_alien_3");
    click(world, "UIMessageAlienNoMerge/ButtonGo");
    EXPECT_FALSE(shown(world, "UIMessageAlienNoMerge"));
    ASSERT_TRUE(hud(world).uiAlienResearch->IsActive());
    // The biome has to travel from the first popup to the research window, which keeps it as a
    // plain int.
    EXPECT_EQ(hud(world).uiAlienResearch->currentBiome, static_cast<int>(BiomeEnum::GRASS));
}

TEST(TrophyPopup, ListsTheSevenErasOnceWithoutClaimButtons) {
    BoardWorld world;
    hud(world).ShowTrophyWindow();
    world.frames(1);
    // The window is closed and opened again on purpose: if each opening added its rows anew, the
    // child count below would be twice ERAS.
    hud(world).uiMessageTrophy->Hide();
    hud(world).ShowTrophyWindow();
    world.frames(1);
    Engine::GameObject* list = world.runtime().find(kWindows + "UIMessageTrophy/List");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->transform().childCount(), UIMessageTrophy::ERAS);
    for (int era = 0; era < UIMessageTrophy::ERAS; ++era) {
        const std::string row = "UIMessageTrophy/List/Era_" + std::to_string(era);
        // EraKey takes the era counted from 0 and builds the text key from it, so the row and its
        // name cannot drift apart by one.
        EXPECT_EQ(textAt(world, row + "/Name"), Localizator::GetLoc(UINewEra::EraKey("eraname_", era)));
        EXPECT_FALSE(shown(world, row + "/ButtonGet"));
    }
}

TEST(NoVideoRewardPopup, GrantsNothingOnceTheAdsFrontGrantedTheReward) {
    BoardWorld world;
    const int gems = world.data().GemsTotal();
    // Coins and gems are both noted, since the claim button here must only close the popup and
    // leave either balance as it was.
    const float coins = world.data().Coins();
    hud(world).uiMessageNoVideoReward->Show();
    click(world, "UIMessageNoVideoReward/ButtonClaim");
    EXPECT_EQ(world.data().GemsTotal(), gems);
    EXPECT_FLOAT_EQ(world.data().Coins(), coins);
    EXPECT_FALSE(shown(world, "UIMessageNoVideoReward"));
}

// The device is asked twice, first for the request and then for the launch, and each step has its
// own prepared answer. outcome is the analytics event expected in the end.
struct ReviewCase {
    const char* name;
    Engine::ReviewError request;
    Engine::ReviewError launch;
    const char* outcome;
    const char* errorLine;  // empty when there is none
};

void PrintTo(const ReviewCase& inCase, std::ostream* os) {
    *os << inCase.name;
}

class ReviewFlow : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewFlow, ReportsTheDevicesAnswersOnALaterFrame) {
    const ReviewCase& c = GetParam();
    BoardWorld world;
    // The answers must be in place before showRateUs asks for them. Casting to a reference throws
    // std::bad_cast if the runtime holds some other kind of device, so the test cannot go on with
    // the wrong one.
    dynamic_cast<Engine::HeadlessDevice&>(world.runtime().device()).setReviewAnswers(c.request, c.launch);
    Engine::LogCapture log;
    world.gc().showRateUs();
    EXPECT_FALSE(log.contains(c.outcome));  // the device answered inside the call; the routine waits
    // Gives the waiting routine frames in which to pick up both answers and report.
    world.frames(4);
    EXPECT_TRUE(log.contains(std::string("analytics ") + c.outcome));
    // Looks at the first character, so an empty errorLine skips the check. A failed launch is
    // expected under the same requestReviewFlow wording as a failed request.
    if (*c.errorLine) {
        EXPECT_TRUE(log.contains(std::string("ZORV  requestReviewFlow error ") + c.errorLine));
    }
}

// Each failing case has just one bad answer, so the error name in the log tells which of the two
// steps it came from.
INSTANTIATE_TEST_SUITE_P(Answers, ReviewFlow,
                         ::testing::Values(ReviewCase{"Opened", Engine::ReviewError::NoError,
                                                      Engine::ReviewError::NoError, "review_opened", ""},
                                           ReviewCase{"RequestFails", Engine::ReviewError::PlayStoreNotFound,
                                                      Engine::ReviewError::NoError, "review_opening_failed",
                                                      "PlayStoreNotFound"},
                                           ReviewCase{"LaunchFails", Engine::ReviewError::NoError,
                                                      Engine::ReviewError::InternalError,
                                                      "review_opening_failed", "InternalError"}),
                         [](const auto& inInfo) { return std::string(inInfo.param.name); });

}  // namespace
