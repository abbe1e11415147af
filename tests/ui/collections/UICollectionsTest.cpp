// The collections window played through the script driver: the trophy list's claims, the
// encyclopaedia's world switching and its ascension.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "features/inventory/ItemEnum.h"
#include "features/inventory/SkinModel.h"
#include "features/trophies/TrophyEnum.h"
#include "game/audio_text/Localizator.h"
#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardScenario.h"
#include "ui/collections/UIEvopediaWidget2.h"
#include "ui/collections/UIPanelEvopedia.h"
#include "ui/collections/UIPanelTrophy.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

const std::string kWindow = "HUDCommon/Windows/UICollections/";
// Each row's object carries its trophy's name, so a path is this prefix plus a name such as ERA3.
const std::string kRows = kWindow + "PanelTrophy/List/Content/";
const std::string kPedia = kWindow + "PanelEvopedia/";
// Like the two scripts built from it, this ends without a newline; commands added to it must bring
// their own.
const std::string kOpen = "click HUD/BottomPanel/ButtonCollections\nframes 1";
const std::string kOpenTrophies = kOpen + "\nclick " + kWindow + "ButtonTabTrophies\nframes 2";
const std::string kOpenPedia = kOpen + "\nclick " + kWindow + "ButtonTabEvopedia\nframes 2";
const std::string kCollectionsBadge = "HUD/BottomPanel/ButtonCollections/New";

// The common values are set first and the test's own changes last, so a test can raise them, as
// the branch test does with level 36. The function is captured by copy, which frees the seed from
// the lifetime of the caller's object.
BoardScenario::Seed player(const std::function<void(PersistentData&)>& more) {
    return [more](PersistentData& d) {
        BoardScenarioTest::knowUpTo(d, 8);
        d.worldUnlocked = 1;
        more(d);
    };
}

// Steps on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The path must name an object that carries a T, since the result is a reference. The expectation
// puts the path into the output; an ASSERT cannot be used in a function that returns a value.
template <class T>
T& component(BoardScenario& game, const std::string& path) {
    Engine::GameObject* object = game.host().runtime().find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<T>();
}

TEST(TrophyPanel, TheLastTierOfAnEraTrophyPaysOnceLogsOnceAndSortsTheRowLast) {
    BoardScenario game(player([](PersistentData& d) {
        d.trophyData.evosMerged.assign(7, 0.0f);
        // Index 2 is the third era, matching ERA3. With level 2 two tiers are already claimed, and
        // 750 merges are enough for the third and last.
        d.trophyData.evosMerged[2] = 750;
        d.trophyCustomData[static_cast<std::size_t>(TrophyEnum::ERA3)].level = 2;
    }));
    game.run(kOpenTrophies);
    game.run("log");
    // Points at the running game's data, so the checks after each claim see the new state without
    // fetching it again.
    const auto live = PersistentDataManager::Instance();
    const int packs = live->inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0);
    ASSERT_EQ(game.run("click " + kRows + "ERA3/ButtonGet"), "ok\n");
    EXPECT_EQ(live->inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0), packs + 1) << "tier 3: a pack";
    EXPECT_EQ(live->trophyCustomData[static_cast<std::size_t>(TrophyEnum::ERA3)].level, 3);

    // A claim that reaches the panel again (a stale button, a script) finds no tier left to pay.
    component<UIPanelTrophy>(game, kWindow + "PanelTrophy").OnGetRewardClick(TrophyEnum::ERA3);
    EXPECT_EQ(live->inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0), packs + 1);
    EXPECT_EQ(live->trophyCustomData[static_cast<std::size_t>(TrophyEnum::ERA3)].level, 3);
    // Counted after both claims, so a second event from the repeated one would show as 2.
    EXPECT_EQ(count(game.run("log"), "analytics trophy_3_earned_ERA3"), 1);

    EXPECT_FALSE(game.shown(kRows + "ERA3/ButtonGet"));
    EXPECT_TRUE(game.shown(kRows + "ERA3/Complete"));
    EXPECT_EQ(component<Engine::Text>(game, kRows + "ERA3/ProgressText").text(),
              Vellicor::Localizator::GetLoc("trophy_completed"));
    EXPECT_FLOAT_EQ(component<Engine::Image>(game, kRows + "ERA3/Progress/Fill").fillAmount(), 1.0f);
    Engine::GameObject* row = game.host().runtime().find(kRows + "ERA3");
    // Sibling indices start at 0, so the last place is one less than the number of trophies.
    EXPECT_EQ(row->transform().GetSiblingIndex(), TrophyEnumCount - 1) << "completed trophies sort last";
}

TEST(TrophyPanel, ALowerTierLogsNoEventAndAClaimNotFromThePanelPaysNothing) {
    BoardScenario game(player([](PersistentData& d) {
        d.trophyData.evosMerged.assign(7, 0.0f);
        // The same 750 merges, but with no tier claimed yet: this claim is the first, which pays
        // gold DNA instead of a pack.
        d.trophyData.evosMerged[0] = 750;
    }));
    const auto live = PersistentDataManager::Instance();
    // Sent before the collections window has been opened. The tier is already reached, so a
    // listener that did not ask where the claim came from would pay here.
    Vellicor::Managers::GM::sendMail(Vellicor::Observer::MailEnum::TROPHY_TAKE_REWARD, TrophyEnum::ERA1);
    EXPECT_EQ(live->trophyCustomData[0].level, 0) << "no panel, no claim";
    EXPECT_EQ(live->goldDNA, 0);

    game.run(kOpenTrophies);
    game.run("log");
    ASSERT_EQ(game.run("click " + kRows + "ERA1/ButtonGet"), "ok\n");
    EXPECT_EQ(live->goldDNA, 5);
    // Searched without a trophy's name, so an event of the third tier fails the test whichever
    // trophy it is for.
    EXPECT_EQ(count(game.run("log"), "trophy_3_earned"), 0);
    // The row has moved on to the next tier: the merges stay at 750 and are now measured against
    // 2000.
    EXPECT_EQ(component<Engine::Text>(game, kRows + "ERA1/ProgressText").text(), "750/2000");
}

TEST(TrophyPanel, EveryTrophyHasARowNamedAfterIt) {
    BoardScenario game(player([](PersistentData&) {}));
    game.run(kOpenTrophies);
    // Goes by the enum, so a trophy added there without a row in the scene fails with its number.
    for (int i = 0; i < TrophyEnumCount; ++i)
        EXPECT_TRUE(game.shown(kRows + TrophyName(static_cast<TrophyEnum>(i)))) << i;
}

// ---- encyclopaedia ----

struct SwitchCase {
    const char* name;
    int from;
    std::string clicks;  // arrows clicked in one go
    int to;
};

class WorldSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(WorldSwitch, ArrowsWrapAroundAndASecondSwitchInTheCooldownIsIgnored) {
    const SwitchCase& c = GetParam();
    BoardScenario game(player([](PersistentData&) {}));
    game.run(kOpenPedia + "\nseconds 0.5");
    auto& panel = component<UIPanelEvopedia>(game, kWindow + "PanelEvopedia");
    // Set directly, which draws nothing; the grid and the page marks follow with the arrow click
    // below.
    panel.currentWorld = c.from;
    // No time passes between the clicks of a case, so a second one falls into the cooldown of the
    // first. The half second after them lets the switch finish.
    game.run(c.clicks + "seconds 0.5");
    EXPECT_EQ(panel.currentWorld, c.to);
    // A world holds six levels, so its first entry is 6 x world + 1: level 1 for world 0, 19 for
    // world 3 and 37 for world 6.
    EXPECT_EQ(component<UIEvopediaWidget2>(game, kPedia + "Grid/Entry_0").evoLevel, 6 * c.to + 1);
    EXPECT_TRUE(game.shown(kPedia + "Pages/Page_" + std::to_string(c.to) + "/On"));
}

// These two do end with a newline, unlike the opening scripts, so that clicks can be joined to
// each other and to the command that follows.
const std::string kPrev = "click " + kPedia + "ButtonPrev\n";
const std::string kNext = "click " + kPedia + "ButtonNext\n";

// Seven worlds, 0 to 6: back from 0 gives 6 and on from 6 gives 0. Two clicks from 2 give 3, where
// counting both would give 4.
INSTANTIATE_TEST_SUITE_P(Cases, WorldSwitch,
                         ::testing::Values(SwitchCase{"BackFromTheFirst", 0, kPrev, 6},
                                           SwitchCase{"OnFromTheLast", 6, kNext, 0},
                                           SwitchCase{"TwoAtOnceMakeOne", 2, kNext + kNext, 3}),
                         [](const auto& inCase) { return std::string(inCase.param.name); });

TEST(Evopedia, ABranchChosenRightAfterAWorldSwitchRedrawsTheGrid) {
    // Runs after the seed's level 8 and overrides it. The test ends in world 5, whose levels are
    // 31 to 36.
    BoardScenario game(player([](PersistentData& d) { BoardScenarioTest::knowUpTo(d, 36); }));
    game.run(kOpenPedia + "\nseconds 0.5");
    auto& panel = component<UIPanelEvopedia>(game, kWindow + "PanelEvopedia");
    panel.currentWorld = 4;
    // The arrow leads from world 4 to 5 and the branch is clicked with no time step between them,
    // so the grid must be redrawn while the switch is still cooling down.
    ASSERT_EQ(game.run(kNext + "click " + kPedia + "Branches/ButtonBranch_2\nframes 1"), "ok\nok\nok\n");
    EXPECT_EQ(panel.branchToShow, BranchType::war);
    const auto& first = component<UIEvopediaWidget2>(game, kPedia + "Grid/Entry_0");
    EXPECT_EQ(first.evoLevel, 31);
    EXPECT_EQ(first.currentBranch, BranchType::war) << "the redraw inside the cooldown is not lost";
    // Level 31 has a picture for each branch, so the sprite's name shows that the branch was
    // applied as well as the world.
    EXPECT_EQ(first.evoImage->sprite(), "war_creature_31");
}

TEST(Evopedia, AscendingACompleteSetRaisesTheWorldsAscensionAndTheAscensionTrophy) {
    // One science skin for each of the levels 1 to 6 makes exactly one full set of world 0, enough
    // for a single ascension.
    BoardScenario game(player([](PersistentData& d) {
        for (int level = 1; level <= 6; ++level)
            d.skins.Add(SkinModel(level, BranchType::science), 1);
    }));
    game.run(kOpenPedia + "\nseconds 0.5");
    auto& panel = component<UIPanelEvopedia>(game, kWindow + "PanelEvopedia");
    ASSERT_EQ(panel.currentWorld, 0);
    ASSERT_TRUE(panel.ascendButton->interactable());
    // Must be off before the ascension, or the badge checked at the end would prove nothing.
    EXPECT_FALSE(game.shown(kCollectionsBadge));

    ASSERT_EQ(game.run("click " + kPedia + "ButtonAscend\nframes 1"), "ok\nok\n");
    const auto live = PersistentDataManager::Instance();
    EXPECT_EQ(live->skins.getCountCollectedInWorld(0, BranchType::science), 1);
    EXPECT_EQ(live->skins.getItemCount(1, BranchType::science), 1) << "the skins are kept";
    EXPECT_FALSE(panel.ascendButton->interactable()) << "the next ascension needs a second set";
    // Progress starts again at 0 of 6 although the skins are still owned: those spent on the first
    // ascension do not count for the second.
    EXPECT_EQ(panel.ascendButtonText->text(),
              Vellicor::Localizator::GetLoc("collections_ascend_button_dis") + ": 0/6");
    EXPECT_EQ(component<Engine::Text>(game, kPedia + "AscendLevel").text(),
              Vellicor::Localizator::GetLoc("colllections_ascend_level") + " 1");
    EXPECT_TRUE(game.shown(kCollectionsBadge)) << "the ascension trophy can be claimed";
}

TEST(Evopedia, ASkinHiddenOnTheCardShowsTheNormalPictureAndIsKeptWhenTheCardCloses) {
    // The skin and the creature on the board share level 2. Entries count from 0, so Entry_1 is
    // the one for level 2.
    BoardScenario game(player([](PersistentData& d) {
        d.skins.Add(SkinModel(2, BranchType::science), 1);
        BoardScenarioTest::put(d, 0, 0, 2);
    }));
    game.run(kOpenPedia + "\nseconds 0.5");
    EXPECT_EQ(component<UIEvopediaWidget2>(game, kPedia + "Grid/Entry_1").evoImage->sprite(),
              "skin_creature_2");
    ASSERT_EQ(game.run("click " + kPedia + "Grid/Entry_1\nframes 1\nclick " + kPedia +
                       "Card/ButtonSkinHide\nframes 1"),
              "ok\nok\nok\nok\n");
    // The card changes at once; the entry behind it is checked after the card has closed.
    EXPECT_EQ(component<Engine::Image>(game, kPedia + "Card/Picture").sprite(), "creature_2");
    EXPECT_TRUE(game.shown(kPedia + "Card/ButtonSkinShow"));
    EXPECT_TRUE(game.shown(kPedia + "Card/TapeEpic")) << "the skin is still owned";

    ASSERT_EQ(game.run("click " + kPedia + "Card\nframes 1"), "ok\nok\n");
    EXPECT_FALSE(game.shown(kPedia + "Card"));
    EXPECT_EQ(component<UIEvopediaWidget2>(game, kPedia + "Grid/Entry_1").evoImage->sprite(), "creature_2");
    const auto d = game.saved();
    // Hiding keeps the skin in the inventory and turns off its flag, and that choice reaches the
    // save.
    EXPECT_FALSE(d->skins.getItem(2, BranchType::science)->visible);
    // Exactly one: the creature must be neither lost nor doubled when it is replaced.
    EXPECT_EQ(BoardScenarioTest::count(*d, 0, 2), 1) << "the board re-skins its creature by a respawn";
}

TEST(TrophyPanel, ATrophyReachedWhileTheGameWasClosedRaisesTheBadgesAtTheStart) {
    // The save already meets the trophy's goal, so the badge has to come from a check at the
    // start, with no hatch during play to set it off.
    BoardScenario game(player([](PersistentData& d) {
        ZooCreatureModel alien;
        alien.level = 4;  // counts for fifteen hatches
        d.zooCreatures = {alien};
    }));
    EXPECT_TRUE(game.shown(kCollectionsBadge));
    game.run(kOpen);
    EXPECT_FALSE(game.shown(kCollectionsBadge)) << "opening the window clears it";
    // The two badges are separate: opening the window clears the one on the HUD button, while the
    // tab keeps its own until a tab is switched.
    EXPECT_TRUE(game.shown(kWindow + "ButtonTabTrophies/New"));
    game.run("click " + kWindow + "ButtonTabTrophies\nframes 2");
    EXPECT_FALSE(game.shown(kWindow + "ButtonTabTrophies/New")) << "any tab switch clears it";
    EXPECT_TRUE(game.shown(kRows + "HATCH_ALIENS/ButtonGet"));
}

}  // namespace
