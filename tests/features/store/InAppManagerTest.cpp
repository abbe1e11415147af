#include <gtest/gtest.h>

#include <array>
#include <set>

#include "features/store/InAppManager.h"

namespace {

// Gems granted for a product's gem value at purchase levels 1 to 5.
struct BonusRow {
    int gemValue;
    std::array<int, 5> byLevel;
};

TEST(InAppManagerBonus, GrantsTheTableOfGemsAtEveryPurchaseLevel) {
    const BonusRow rows[] = {
        {120, {126, 138, 150, 180, 210}},      {300, {315, 345, 375, 450, 525}},
        {750, {788, 863, 938, 1125, 1313}},    {1500, {1575, 1725, 1875, 2250, 2625}},
        {5000, {5250, 5750, 6250, 7500, 8750}},
    };
    for (const BonusRow& row : rows)
        for (int level = 1; level <= 5; ++level) {
            const int expected = row.byLevel[static_cast<std::size_t>(level - 1)];
            EXPECT_EQ(InAppManager::GemsWithBonus(level, row.gemValue), expected) << row.gemValue << " @" << level;
            EXPECT_EQ(InAppManager::PurchaseBonusGems(level, row.gemValue), expected - row.gemValue);
        }
    EXPECT_EQ(InAppManager::GemsWithBonus(0, 750), 788) << "a damaged level reads as the nearest";
    EXPECT_EQ(InAppManager::GemsWithBonus(9, 750), 1313);
}

TEST(InAppManagerCatalogue, HoldsFifteenDistinctProductsInRegistrationOrder) {
    const auto& all = InAppManager::catalogue();
    ASSERT_EQ(all.size(), 15u);
    EXPECT_EQ(all.front(), InAppManager::productDNABank);
    EXPECT_EQ(all[3], InAppManager::products[0]);
    EXPECT_EQ(all.back(), InAppManager::productCoinsPack);
    std::set<std::string> ids;
    for (const ProductStruct& p : all)
        ids.insert(p.productName);
    EXPECT_EQ(ids.size(), all.size());
}

}  // namespace
