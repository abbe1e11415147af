/*
 * Checks how bought products turn into gems, boosts and creatures, and how the gem bonus and the
 * catalogue are laid out. The queue tests hand a purchase to the manager that the bean container
 * holds, once before the board exists and once with a full world, and read the result from the
 * live save or the disk. The bonus and catalogue tests need no board, as they use static members
 * of InAppManager.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "features/inventory/Item.h"
#include "features/store/InAppManager.h"
#include "game/board/GameController.h"
#include "game/framework/BeanRef.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Inject.h"
#include "platform/sdk/StoreSdk.h"
#include "tests/gamesupport/BoardTestSupport.h"

namespace {

using Vellicor::Managers::GrandManager;

// Reaches the in-app manager the container holds, as the shops do.
struct StoreProbe {
    // Filled by the container when the probe is attached; the table below tells it which field to
    // fill.
    Vellicor::Bean::Inject<IInAppManager> inAppManager;
    static const Vellicor::Bean::BeanTable& beanTable() {
        static const Vellicor::Bean::BeanTable table =
            Vellicor::Bean::BeanTable::of<StoreProbe>().inject(&StoreProbe::inAppManager);
        return table;
    }
};

// Attaches a probe for just long enough to read the injected pointer. The returned reference is to
// the container's manager, not to anything the probe owns. Throws if nothing is injected or if it
// is another implementation of IInAppManager.
InAppManager& registeredInAppManager() {
    auto probe = std::make_shared<StoreProbe>();
    GrandManager::attachBean(Vellicor::Bean::BeanRef::of(probe));
    auto* manager = dynamic_cast<InAppManager*>(probe->inAppManager.get());
    // Detached before the probe dies at the end of this function, and before the throw, so the
    // container is not left with a dead bean.
    GrandManager::deattachBean(Vellicor::Bean::BeanRef::of(probe.get()));
    if (!manager) throw std::logic_error("no InAppManager is registered");
    return *manager;
}

TEST(InAppManagerQueue, AProductDeliveredBeforeTheBoardIsGrantedAtGcStartAndSaved) {
    InAppManager* manager = nullptr;
    BoardTest::BoardWorld world([&manager](auto& d) {
        d.purchaseLevel = 1;
        ASSERT_EQ(GameController::instance, nullptr) << "the board is not built yet";
        manager = &registeredInAppManager();
        manager->ProcessPurchase({"local-41", "tx_vkr_gem_bundle_1_99"});
        EXPECT_EQ(manager->queueInAppPurchased.size(), 1u) << "no board: it waits";
    });
    // A fatal assertion in the setup lambda leaves only the lambda, so the pointer may still be
    // null here.
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->queueInAppPurchased.empty());
    // 300 gems plus the 5 percent of purchase level 1. The level rises to 2 with this purchase,
    // but the bonus is that of the level before it; level 2 would give 345.
    EXPECT_EQ(world.data().gemsPurchased, 315);
    const auto disk = world.onDisk();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->gemsPurchased, 315);
    EXPECT_EQ(disk->purchaseLevel, 2);
    EXPECT_EQ(disk->grantedTransactions, std::vector<std::string>{"local-41"});
}

TEST(InAppManagerQueue, TheWeeklyOfferKeepsCreaturesInTheInventoryWhenTheWorldIsFull) {
    constexpr int room = GameController::MAX_CREATURES;
    BoardTest::BoardWorld world([](auto& d) {
        d.purchaseLevel = 2;
        d.maxCreaturesNum = room;
        d.evoMaxLevel = 2;
        // Fills every slot of world 0, so the offer's creatures find no place on the board.
        for (int slot = 0; slot < room; ++slot)
            BoardTest::put(d, 0, slot, 1);
    });
    InAppManager& manager = registeredInAppManager();
    world.data().boostX2Cooldown = 100.0f;
    manager.ProcessPurchase({"local-42", "vkr_tx_weekly_offer_bundle"});
    // 1500 gems at purchase level 2: 1500 * 1.15 = 1725.
    EXPECT_EQ(world.data().gemsPurchased, 1725);
    EXPECT_FLOAT_EQ(world.data().boostX2Cooldown, 86500.0f) << "a day on top of what was left";
    EXPECT_TRUE(world.data().offerData.weeklyOfferClaimed);
    EXPECT_EQ(world.occupied(0), room);
    int kept = 0;
    // An item's value is its number of creatures, so values are summed instead of counting items.
    for (const Item& item : world.data().inventory.items)
        if (item.id == ItemEnum::CREATURE && item.evoLevel == 2) kept += item.value;
    EXPECT_EQ(kept, InAppManager::WEEKLY_CREATURES);
}

// Gems granted for a product's gem value at purchase levels 1 to 5.
struct BonusRow {
    int gemValue;
    std::array<int, 5> byLevel;
};

// The bonuses are 5, 15, 25, 50 and 75 percent, and halves round up: 750 * 1.05 = 787.5 gives 788.
TEST(InAppManagerBonus, GrantsTheTableOfGemsAtEveryPurchaseLevel) {
    const BonusRow rows[] = {
        {120, {126, 138, 150, 180, 210}},       {300, {315, 345, 375, 450, 525}},
        {750, {788, 863, 938, 1125, 1313}},     {1500, {1575, 1725, 1875, 2250, 2625}},
        {5000, {5250, 5750, 6250, 7500, 8750}},
    };
    for (const BonusRow& row : rows)
        for (int level = 1; level <= 5; ++level) {
            const int expected = row.byLevel[static_cast<std::size_t>(level - 1)];
            EXPECT_EQ(InAppManager::GemsWithBonus(level, row.gemValue), expected)
                << row.gemValue << " @" << level;
            EXPECT_EQ(InAppManager::PurchaseBonusGems(level, row.gemValue), expected - row.gemValue);
        }
    // Levels outside 1 to 5 are clamped, so 0 pays as level 1 and 9 as level 5.
    EXPECT_EQ(InAppManager::GemsWithBonus(0, 750), 788) << "a damaged level reads as the nearest";
    EXPECT_EQ(InAppManager::GemsWithBonus(9, 750), 1313);
}

TEST(InAppManagerCatalogue, HoldsFifteenDistinctProductsInRegistrationOrder) {
    const auto& all = InAppManager::catalogue();
    ASSERT_EQ(all.size(), 15u);
    EXPECT_EQ(all.front(), InAppManager::productDNABank);
    EXPECT_EQ(all[3], InAppManager::products[0]);
    EXPECT_EQ(all.back(), InAppManager::productCoinsPack);
    // The size alone would not reveal two products sharing a name; the set drops repeats, so its
    // size would fall below 15.
    std::set<std::string> ids;
    for (const ProductStruct& p : all)
        ids.insert(p.productName);
    EXPECT_EQ(ids.size(), all.size());
}

}  // namespace
