// The booster pack panel played through the script driver: switching kinds, the epic lock, and opened
// packs whose reveal is closed or interrupted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/inventory/InventoryManager.h"
#include "features/inventory/Item.h"
#include "features/rewards/RewardsManager.h"
#include "game/audio_text/Localizator.h"
#include "game/framework/GrandManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardScenario.h"
#include "ui/boosters/UILootWidget.h"
#include "ui/boosters/UIPanelBoosters.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;
using Vellicor::Localizator;

const std::string kPanel = "HUDCommon/Windows/UICollections/PanelBoosters";
const std::string kRewards = kPanel + "/Rewards";
// No trailing newline: a test that appends more commands must begin them with one, while a test
// that runs it alone needs nothing more.
const std::string kOpenCollections = "click HUD/BottomPanel/ButtonCollections\nframes 1";

// Position matters: Loot_k on the panel shows entry k, so Loot_1 is the 30 gems and Loot_4 the
// income boost. Gems come twice on purpose, 30 and 25, so that taking them must add both, 55 in
// all.
const std::vector<BoosterPackItem> kWaiting{{RewardType::skin, 5, BranchType::science},
                                            {RewardType::gems, 30, BranchType::science},
                                            {RewardType::gems, 25, BranchType::science},
                                            {RewardType::goldDna, 2, BranchType::science},
                                            {RewardType::incomeX2, 1, BranchType::science}};

// Past its first play at a highest level, with packs of each kind.
BoardScenario::Seed packs(int level, int common, int epic, bool waiting = false) {
    // Captured by copy, because the seed is run after this function has returned and its
    // parameters are gone.
    return [=](PersistentData& d) {
        BoardScenarioTest::knowUpTo(d, level);
        d.worldUnlocked = 1;
        for (int i = 0; i < common; ++i)
            d.inventory.Add(Item::getBooster(ItemEnum::BOOSTER_PACK_COMMON, 1));
        for (int i = 0; i < epic; ++i)
            d.inventory.Add(Item::getBooster(ItemEnum::BOOSTER_PACK_EPIC, 1));
        // The waiting items come on top of the packs counted above: seeding them takes no pack out
        // of the inventory, so packs(8, 1, 0, true) has one closed pack and one already opened.
        if (waiting) d.openedBoosterPack = {ItemEnum::BOOSTER_PACK_COMMON, kWaiting};
    };
}

std::string text(BoardScenario& game, const std::string& path) {
    Engine::GameObject* object = game.host().runtime().find(path);
    const Engine::Text* t = object ? object->GetComponent<Engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

// The panel object must exist when this is called, as the result of the search is used without a
// check.
UIPanelBoosters& panel(BoardScenario& game) {
    return *game.host().runtime().find(kPanel)->GetComponent<UIPanelBoosters>();
}

struct LockCase {
    const char* name;
    int level;
    bool locked;
};

class EpicLock : public ::testing::TestWithParam<LockCase> {};

// Seeds one epic pack and no common one, so the two kinds differ on screen: the common view offers
// buying, the epic view either the lock or the open button. Owning a pack must not get round the
// lock.
TEST_P(EpicLock, EpicPacksAreNeitherBoughtNorOpenedBeforeTheBranchLevels) {
    const LockCase& c = GetParam();
    BoardScenario game(packs(c.level, 0, 1));
    game.run(kOpenCollections);
    EXPECT_EQ(text(game, kPanel + "/TypeName"), Localizator::GetLoc("collections_booster_common"));
    EXPECT_TRUE(game.shown(kPanel + "/BuyButtons")) << "no common pack";
    // The driver answers one line for each command, so a click and a wait give two. The half
    // second lets the switch finish before the panel is read.
    ASSERT_EQ(game.run("click " + kPanel + "/ButtonNext\nseconds 0.5"), "ok\nok\n");
    EXPECT_TRUE(panel(game).isEpic);
    EXPECT_EQ(text(game, kPanel + "/TypeName"), Localizator::GetLoc("collections_booster_epic"));
    EXPECT_EQ(game.shown(kPanel + "/Lock"), c.locked);
    EXPECT_EQ(game.shown(kPanel + "/ButtonOpen"), !c.locked) << "one epic pack";
    EXPECT_FALSE(game.shown(kPanel + "/BuyButtons"));
    // Read from the panel's own field, as the price must already be the epic one although the buy
    // buttons are hidden in both cases.
    EXPECT_EQ(panel(game).boosterCost10Text->text(), "4500") << "the epic price";
}

// The two levels on either side of the limit: 30 is the last one locked, 31 the first one open.
INSTANTIATE_TEST_SUITE_P(Levels, EpicLock,
                         ::testing::Values(LockCase{"Level30", 30, true}, LockCase{"Level31", 31, false}),
                         [](const auto& inCase) { return std::string(inCase.param.name); });

TEST(PanelBoosters, ShowingThePanelClearsTheHudsNewPacksBadge) {
    // Starts without packs, so the badge and the count of 2 can both only come from the reward
    // given below.
    BoardScenario game(packs(8, 0, 0));
    RewardModel reward;
    reward.type = RewardType::boosterpack;
    reward.value = 2.0f;
    ASSERT_TRUE(RewardsManager::instance->GetReward(reward, "", ""));
    EXPECT_TRUE(game.shown("HUD/BottomPanel/ButtonCollections/NewBoosters"));
    game.run(kOpenCollections);
    EXPECT_FALSE(game.shown("HUD/BottomPanel/ButtonCollections/NewBoosters"));
    EXPECT_EQ(text(game, kPanel + "/Boosters/Booster/Counter/Count"), "2");
}

TEST(PanelBoosters, TwoSwitchesWithinTheCooldownMakeOne) {
    BoardScenario game(packs(8, 2, 0));
    game.run(kOpenCollections);
    EXPECT_EQ(text(game, kPanel + "/Boosters/Booster/Counter/Count"), "2");
    // Prev follows Next after three frames, inside the cooldown. Had both counted, the panel would
    // be back on the common kind. The ignored click still answers "ok", hence four lines: the
    // answer tells that the button was clicked, not that the kind changed.
    ASSERT_EQ(
        game.run("click " + kPanel + "/ButtonNext\nframes 3\nclick " + kPanel + "/ButtonPrev\nseconds 0.5"),
        "ok\nok\nok\nok\n");
    EXPECT_TRUE(panel(game).isEpic);
    // During the slide the old and the new pack both hang under Boosters, so a single child also
    // proves that the old one was removed.
    EXPECT_EQ(game.host().runtime().find(kPanel + "/Boosters")->transform().childCount(), 1)
        << "the old pack is gone once it slid out";
    game.run("click " + kPanel + "/ButtonPrev\nseconds 0.5");
    EXPECT_FALSE(panel(game).isEpic) << "after the cooldown the next switch counts";
}

TEST(PanelBoosters, AFastSwipeSwitchesTheKindAndASlowOneDoesNot) {
    BoardScenario game(packs(8, 0, 0));
    // Without packs or the gems for one the window opens on the encyclopaedia.
    game.run(kOpenCollections + "\nclick HUDCommon/Windows/UICollections/ButtonTabBoosters\nframes 1");
    // The swipe moves the same distance each frame; a switch needs more than a tenth of the screen's
    // width within one fixed step.
    game.run("swipe -0.5 0\nseconds 0.5");
    // Must hold before the faster swipe: both start from the common kind, so the change checked
    // next is due to the speed alone.
    EXPECT_FALSE(panel(game).isEpic);
    game.run("swipe -0.95 0\nseconds 0.5");
    EXPECT_TRUE(panel(game).isEpic) << "to the left: the next kind";
    // The same speed to the right goes back to the common kind.
    game.run("swipe 0.95 0\nseconds 0.5");
    EXPECT_FALSE(panel(game).isEpic);
}

TEST(PanelBoosters, APackOpenedAsTheWindowClosesWaitsForTheNextVisit) {
    BoardScenario game(packs(8, 1, 0));
    game.run(kOpenCollections);
    // The window closes six frames after the pack was opened, long before the reveal ends. The
    // three seconds then leave time for whatever is still running to finish before the save is
    // read.
    ASSERT_EQ(game.run("click " + kPanel +
                       "/ButtonOpen\nframes 6\nclick HUDCommon/Windows/UICollections/ButtonClose\n"
                       "seconds 3"),
              "ok\nok\nok\nok\n");
    auto d = game.onDisk();
    ASSERT_TRUE(d);
    // The pack is used up when it is opened, not when its items are taken, so from here the stored
    // items are all that is left of it.
    EXPECT_EQ(d->inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0), 0);
    ASSERT_EQ(d->openedBoosterPack.items.size(), 5u);
    // Copied before the second visit, so that the panel is compared with what was stored when the
    // window closed.
    const auto items = d->openedBoosterPack.items;
    game.run(kOpenCollections);
    EXPECT_TRUE(game.shown(kRewards + "/ButtonTake"));
    EXPECT_EQ(panel(game).openedBooster, items);
    EXPECT_EQ(d->openBoosters, 1);
}

TEST(PanelBoosters, ARevealInterruptedAndShownAgainPutsEveryItemInItsPlace) {
    BoardScenario game(packs(8, 1, 0));
    game.run(kOpenCollections);
    // The resting places have to be noted before a pack is opened, since the reveal moves the
    // widgets.
    std::vector<Engine::Vector3> home;
    for (const auto& entry : panel(game).lootWidgets)
        home.push_back(entry->transform().localPosition());
    // Closing after 1.1 seconds catches the reveal half way; the last two seconds let the second
    // showing run to its end. A widget that took its interrupted position as its home would end up
    // beside the noted place.
    game.run("click " + kPanel +
             "/ButtonOpen\nseconds 1.1\nclick HUDCommon/Windows/UICollections/ButtonClose\n" +
             kOpenCollections + "\nseconds 2");
    ASSERT_TRUE(game.shown(kRewards + "/ButtonTake"));
    for (std::size_t k = 0; k < home.size(); ++k) {
        const Engine::Vector3 at = panel(game).lootWidgets[k]->transform().localPosition();
        EXPECT_NEAR(at.x, home[k].x, 0.01f) << "Loot_" << k;
        EXPECT_NEAR(at.y, home[k].y, 0.01f) << "Loot_" << k;
    }
}

TEST(PanelBoosters, WhileItemsWaitNoOtherPackIsOpened) {
    BoardScenario game(packs(8, 1, 0, true));
    InventoryManager& inventory = Vellicor::Managers::GrandManager::InventoryManager();
    int called = 0;
    // Counts openings that get through. It holds a reference to a local variable, so it is taken
    // off again right after the call, before that variable can go out of scope.
    inventory.callback = [&called](const std::vector<BoosterPackItem>&) { ++called; };
    // Called on the inventory itself, not through the panel's button, so the refusal has to come
    // from the inventory.
    inventory.useItem(Item::getBooster(ItemEnum::BOOSTER_PACK_COMMON, 1));
    inventory.callback = nullptr;
    auto d = game.saved();
    ASSERT_TRUE(d);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(d->inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0), 1) << "the pack is kept";
    EXPECT_EQ(d->openedBoosterPack.items, kWaiting);
    EXPECT_EQ(d->openBoosters, 0);

    // No click on ButtonOpen here: waiting items are revealed as soon as the panel is shown.
    game.run(kOpenCollections + "\nseconds 1.5");
    EXPECT_TRUE(game.shown(kRewards + "/ButtonTake"));
    EXPECT_EQ(text(game, kRewards + "/Loot_1/Name"), "30");
    EXPECT_EQ(text(game, kRewards + "/Loot_4/Name"), "+2 " + Localizator::GetLoc("sys_hour"))
        << "two hours whatever the value";
    // Noted before the take, because the total also holds gems that did not come from the pack.
    const int gems = d->GemsTotal();
    ASSERT_EQ(game.run("click " + kRewards + "/ButtonTake\nframes 1"), "ok\nok\n");
    // Fetched again after the take, so the checks below read the state that includes it.
    d = game.saved();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GemsTotal(), gems + 55);
    EXPECT_EQ(d->skins.getItemCount(5, BranchType::science), 1);
    EXPECT_FALSE(d->openedBoosterPack.waiting());
    EXPECT_TRUE(game.shown(kPanel + "/ButtonOpen")) << "the kept pack can be opened now";
    EXPECT_TRUE(game.shown("HUDCommon/Windows/UICollections/ButtonTabEvopedia/New"))
        << "a first skin of its level";
}

}  // namespace
