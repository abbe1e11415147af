// A common booster pack bought for gems, opened and taken through the script driver, and an opened pack
// that outlives the end of a run.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "features/inventory/BoosterPackItem.h"
#include "features/inventory/ItemEnum.h"
#include "features/offers/OfferModel.h"
#include "tests/gamesupport/BoardScenario.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::PersistentData;

// Paths below this panel are built from kPanel and kRewards, so a renamed window needs a change
// only here.
const std::string kPanel = "HUDCommon/Windows/UICollections/PanelBoosters";
const std::string kRewards = kPanel + "/Rewards";
const std::string kOpenCollections = "click HUD/BottomPanel/ButtonCollections\nframes 1";
// Without a pack or the gems for one the window opens on the encyclopaedia; its first tab holds the packs.
const std::string kOpenPacks =
    kOpenCollections + "\nclick HUDCommon/Windows/UICollections/ButtonTabBoosters\nframes 1";

int commons(const PersistentData& d) {
    return d.inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0);
}

// Adds up the gem items of an opened pack. The tests derive the expected balance from the items
// found in the record, so no particular contents are assumed.
int gemsIn(const std::vector<BoosterPackItem>& items) {
    return std::accumulate(items.begin(), items.end(), 0, [](int sum, const BoosterPackItem& item) {
        return sum + (item.type == RewardType::gems ? item.value : 0);
    });
}

// Past its first play with the collections button shown and exactly one common pack's price in gems.
BoardScenario::Seed withGems(int gems) {
    // gemsPurchased is zeroed so that GemsTotal starts out as the given amount. The value is
    // captured by copy because the seed runs after this function has returned.
    return [gems](PersistentData& d) {
        BoardScenarioTest::knowUpTo(d, 8);
        d.worldUnlocked = 1;
        d.gems = gems;
        d.gemsPurchased = 0;
    };
}

TEST(BoosterScenario, ACommonPackBoughtForGemsIsOpenedAndItsItemsTaken) {
    BoardScenario game(withGems(200));
    // Every command answers with its own line, so a click and a frame give two.
    ASSERT_EQ(game.run("click HUD/BottomPanel/ButtonCollections\nframes 1"), "ok\nok\n");
    EXPECT_TRUE(game.shown(kPanel + "/BuyButtons/ButtonBuy1"));
    EXPECT_FALSE(game.shown(kPanel + "/ButtonOpen")) << "no pack yet";

    ASSERT_EQ(game.run("click " + kPanel + "/BuyButtons/ButtonBuy1\nframes 1"), "ok\nok\n");
    // Reads the file and not the running game, which shows that the purchase was written at once.
    auto d = game.onDisk();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GemsTotal(), 0) << "exactly the price";
    EXPECT_EQ(commons(*d), 1);
    EXPECT_EQ(d->boostersPurchased, (std::vector<int>{1, 0}));
    EXPECT_TRUE(game.shown(kPanel + "/ButtonOpen"));
    EXPECT_FALSE(game.shown(kPanel + "/BuyButtons"));

    // Opening shows the five items over time; the script waits until the last one and the take
    // button are there.
    ASSERT_EQ(game.run("click " + kPanel + "/ButtonOpen\nseconds 2.5"), "ok\nok\n");
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(game.shown(kRewards + "/Loot_" + std::to_string(k))) << k;
    EXPECT_TRUE(game.shown(kRewards + "/ButtonTake"));
    d = game.onDisk();
    ASSERT_TRUE(d);
    // The pack is used up on opening and not on taking. From here on the items exist only in
    // openedBoosterPack, so they have to be saved in the same step.
    EXPECT_EQ(commons(*d), 0);
    EXPECT_EQ(d->openBoosters, 1);
    // A copy, because d is replaced after the take and the new record no longer holds the items.
    const std::vector<BoosterPackItem> items = d->openedBoosterPack.items;
    ASSERT_EQ(items.size(), 5u) << "the opened items wait in the record";
    // Later checks read this item's value and typeSkin as a skin, so another type must stop the
    // test here.
    ASSERT_EQ(items[0].type, RewardType::skin);
    EXPECT_LE(items[0].value, 8) << "no skin above the highest level reached";

    ASSERT_EQ(game.run("click " + kRewards + "/ButtonTake\nframes 1"), "ok\nok\n");
    EXPECT_FALSE(game.shown(kRewards));
    d = game.onDisk();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->openedBoosterPack.waiting());
    EXPECT_EQ(d->skins.getItemCount(items[0].value, items[0].typeSkin), 1);
    // The purchase left zero gems, so the balance is exactly what the pack contained.
    EXPECT_EQ(d->GemsTotal(), gemsIn(items));
    EXPECT_EQ(d->openBoosters, 1);
    EXPECT_FALSE(game.shown(kPanel + "/ButtonOpen"));
    EXPECT_TRUE(game.shown(kPanel + "/BuyButtons"));
}

TEST(BoosterScenario, AnOpenedPackWaitsThroughTheEndOfARunAndIsTakenOnce) {
    BoardScenario game(withGems(200));
    // Buys and opens but never takes. The items are in the record after one second, before the
    // take button is pressed.
    game.run("click HUD/BottomPanel/ButtonCollections\nframes 1\nclick " + kPanel +
             "/BuyButtons/ButtonBuy1\nframes 1\nclick " + kPanel + "/ButtonOpen\nseconds 1");
    const auto opened = game.onDisk();
    ASSERT_TRUE(opened);
    // Kept from before the first restart as the reference for both runs that follow.
    const std::vector<BoosterPackItem> items = opened->openedBoosterPack.items;
    ASSERT_EQ(items.size(), 5u);

    game.restart();  // quit before taking
    auto d = game.onDisk();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->openedBoosterPack.items, items);
    // A single frame is enough this time: the window comes up with the items already laid out.
    ASSERT_EQ(game.run("click HUD/BottomPanel/ButtonCollections\nframes 1"), "ok\nok\n");
    EXPECT_TRUE(game.shown(kRewards + "/ButtonTake")) << "the same items wait, ready to take";
    ASSERT_EQ(game.run("click " + kRewards + "/ButtonTake\nframes 1"), "ok\nok\n");
    d = game.onDisk();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GemsTotal(), gemsIn(items));
    EXPECT_EQ(d->skins.getItemCount(items[0].value, items[0].typeSkin), 1);
    // Still one after the restart, so taking the waiting items did not open another pack.
    EXPECT_EQ(d->openBoosters, 1) << "nothing drawn again";

    // A second restart checks that the emptied state was saved as well, otherwise the same items
    // could be taken again.
    game.restart();
    d = game.onDisk();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->openedBoosterPack.waiting());
    EXPECT_EQ(d->GemsTotal(), gemsIn(items)) << "taken once";
    game.run("click HUD/BottomPanel/ButtonCollections\nframes 1");
    EXPECT_FALSE(game.shown(kRewards));
}

TEST(BoosterScenario, WithoutTheGemsTheNoGemsPopupOpensAndNothingChanges) {
    // One gem short of the price of 200.
    BoardScenario game(withGems(199));
    // Four commands, four answers. The packs tab is clicked explicitly, since with neither pack
    // nor enough gems the window starts on another tab.
    ASSERT_EQ(game.run(kOpenPacks), "ok\nok\nok\nok\n");
    ASSERT_EQ(game.run("click " + kPanel + "/BuyButtons/ButtonBuy1\nframes 1"), "ok\nok\n");
    EXPECT_TRUE(game.shown("HUDCommon/Windows/UIMessageNoGems"));
    const auto d = game.saved();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GemsTotal(), 199);
    EXPECT_EQ(commons(*d), 0);
    EXPECT_EQ(d->boostersPurchased, (std::vector<int>{0, 0}));
}

TEST(BoosterScenario, TheStoresPackBundleIsSoldFromThePanelWhileItsOfferIsOn) {
    BoardScenario game([](PersistentData& d) {
        // Calls the seed that withGems returns and then adds to it. With no gems, packs can come
        // only from the store.
        withGems(0)(d);
        OfferModel offer = OfferModel::BOOSTER_PACK;
        offer.timeLeft = 4'000'000'000;  // on sale until long after the test's clock
        d.listOffers.push_back(offer);
    });
    game.run("frames 5");  // the store connects
    ASSERT_EQ(game.run(kOpenPacks), "ok\nok\nok\nok\n");
    ASSERT_TRUE(game.shown(kPanel + "/ButtonStorePack"));
    // The click only starts the purchase: the store reports it as waiting, and nothing is
    // delivered until it is approved.
    ASSERT_EQ(game.run("click " + kPanel + "/ButtonStorePack\nstore pending"),
              "ok\nwaiting tx_vkr_boosters_pack\nok\n");
    // The extra frames give the game time to deliver the approved purchase.
    ASSERT_EQ(game.run("store approve\nframes 3"), "ok\nok\n");
    const auto d = game.saved();
    ASSERT_TRUE(d);
    EXPECT_EQ(commons(*d), 20);
    EXPECT_EQ(d->inventory.getItemCount(ItemEnum::BOOSTER_PACK_EPIC, 0), 10);
}

TEST(BoosterScenario, WithoutItsOfferTheStoresPackBundleIsNotShown) {
    BoardScenario game(withGems(0));
    // Opens the same tab as the test with the offer, so the missing button is due to the missing
    // offer and not to a hidden panel.
    game.run(kOpenPacks);
    EXPECT_TRUE(game.shown(kPanel + "/BuyButtons"));
    EXPECT_FALSE(game.shown(kPanel + "/ButtonStorePack")) << "it would sell one gem";
}

}  // namespace
