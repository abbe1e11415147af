/*
 * Tests the gem shop, the gem vault and the vault's HUD panel against stores that are replaced as
 * needed. Most tests build a BoardWorld, set the record or the store, open the window with Show
 * and then read its texts and buttons. The windows take their prices from an IInAppManager, so a
 * test can hand them one with fixed prices or swap the platform store below it for one that never
 * connects. The last test runs the same windows by script, with a purchase that waits and is
 * declined.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "features/store/IInAppManager.h"
#include "features/store/InAppManager.h"
#include "game/audio_text/LocMiniWidget.h"
#include "game/audio_text/Localizator.h"
#include "platform/log/LogCapture.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/hud/UIButtonInfoWidget.h"
#include "ui/hud/UIIngame.h"
#include "ui/shops/UIDnaBankPanelWidget.h"
#include "ui/shops/UIGemShop.h"
#include "ui/shops/UIGemVault.h"
#include "ui/shops/UIShopItem.h"

namespace {

using UiReads::caseName;
using UiReads::shown;
using UiReads::textOf;

using BoardTest::BoardWorld;
using Vellicor::Localizator;

// The buy button of a row: the parent of its price.
const Engine::Button& buyButtonOf(const UIShopItem& inRow) {
    // The row gives access to its price text but the button is needed, so this climbs from the
    // text to the object around it.
    return *inRow.priceGem->transform().parent()->gameObject().GetComponent<Engine::Button>();
}

// A store that knows the prices it is given and nothing else.
class PricedStore : public IInAppManager {
public:
    // Takes the map by value and moves it in; an empty map makes a store without any price.
    explicit PricedStore(std::map<std::string, std::string> inPrices) : prices(std::move(inPrices)) {}
    // Records the product's name instead of buying, so a test can see which product was asked for.
    void BuyProductID(const ProductStruct& inProduct) override { bought = inProduct.productName; }
    std::string GetProductLocalizedPriceString(const std::string& inId) override {
        const auto it = prices.find(inId);
        // An unknown id yields the manager's own text for a missing price, by which the windows
        // close their buy buttons.
        return it == prices.end() ? std::string(InAppManager::nullProductLocalizedPriceString) : it->second;
    }
    ProductStruct getProduct(const std::string&) override { return {}; }

    std::map<std::string, std::string> prices;
    std::string bought;
};

// A platform store that never connects: every price reads "Not available".
class OfflineStore : public Engine::StoreSdk {
public:
    // The listener is dropped, so nothing ever reports the store as ready.
    void initialize(std::vector<std::string>, std::weak_ptr<Engine::StoreListener>) override {}
    bool initialized() const override { return false; }
    const Engine::StoreProduct* product(const std::string&) const override { return nullptr; }
    void initiatePurchase(const std::string&) override {}
    void confirmPendingPurchase(const std::string&) override {}
};

// Hands the host a new store that it then owns. The tests call this after building the world and
// before showing the window, so the prices shown come from the offline store.
void disconnectStore() {
    Engine::SdkHost::ensure().setStore(std::make_unique<OfflineStore>());
}

// A template because the shop and the vault are separate classes that both have an inAppManager. A
// test that wants to read what was bought keeps its own shared pointer to the store.
template <class W>
void connect(W& inWindow, const std::shared_ptr<IInAppManager>& inStore) {
    inWindow.inAppManager.assign(inStore, inStore.get());
}

// ---- the bundle rows ----

struct BonusCase {
    const char* name;
    int purchaseLevel;  // as saved
    // Counts from 1, so its row is found at index bundleId - 1.
    int bundleId;
    // Gems of the bundle with the bonus already included, as the row prints them.
    const char* value;
    const char* bonus;
    // Expected for the label on the bundle's row and for the one on the vault row alike.
    bool noAds;
};

class BundleRows : public ::testing::TestWithParam<BonusCase> {};

TEST_P(BundleRows, ShowTheBundlesGemsWithThePurchaseLevelsBonus) {
    const BonusCase& c = GetParam();
    BoardWorld world;
    world.data().purchaseLevel = c.purchaseLevel;  // after the start, which raises it to at least 1
    UIGemShop& shop = *world.gc()._uiIngame->uiGemShop;
    shop.Show();
    const UIShopItem& row = *shop.shopItems.at(static_cast<std::size_t>(c.bundleId - 1));
    EXPECT_EQ(row.bundleId, c.bundleId);
    EXPECT_EQ(textOf(row.valueGem), c.value);
    EXPECT_EQ(textOf(row.bonusGem), c.bonus);
    EXPECT_EQ(shown(row.noAdsLabel), c.noAds);
    EXPECT_EQ(shown(shop.gemVaultNoAdsLabel), c.noAds);
}

// Level 1 adds 5 %, so 120 becomes 126. Level 5 adds 75 %, so 5000 becomes 8750. Level 2 adds 15
// %, and 112.5 on 750 is rounded up to 113. Levels below 1 count as 1 and levels above 5 as 5,
// which the last three cases check.
INSTANTIATE_TEST_SUITE_P(PurchaseLevels, BundleRows,
                         ::testing::Values(BonusCase{"level1_120", 1, 1, "+126", "6", true},
                                           BonusCase{"level5_5000", 5, 5, "+8750", "3750", false},
                                           BonusCase{"level2_750_rounds_up", 2, 3, "+863", "113", false},
                                           BonusCase{"level0_is_level1", 0, 1, "+126", "6", true},
                                           BonusCase{"level9_is_level5", 9, 5, "+8750", "3750", false},
                                           BonusCase{"negative_is_level1", -3, 4, "+1575", "75", true}),
                         caseName<BonusCase>);

TEST(BundleRows, WithoutAStoreEveryRowIsNotForSale) {
    BoardWorld world;
    disconnectStore();
    UIGemShop& shop = *world.gc()._uiIngame->uiGemShop;
    shop.Show();
    // There is one row for each product; a shorter list would let the loop below pass with rows
    // untested.
    ASSERT_EQ(shop.shopItems.size(), InAppManager::products.size());
    for (const auto& row : shop.shopItems) {
        EXPECT_EQ(textOf(row->priceGem), "Not available") << row->gameObject().name();
        EXPECT_FALSE(buyButtonOf(*row).interactable()) << row->gameObject().name();
    }
    EXPECT_EQ(textOf(shop.limitedOfferPrice), "Not available");
    // The limited offer has no UIShopItem here, so its button is reached from the price text by
    // the same climb to the parent.
    EXPECT_FALSE(shop.limitedOfferPrice->transform()
                     .parent()
                     ->gameObject()
                     .GetComponent<Engine::Button>()
                     ->interactable());
}

TEST(BundleRows, PriceGemsAndBonusComeFromTheRowsOwnBundleWhereverTheRowSits) {
    BoardWorld world;
    world.data().purchaseLevel = 1;
    UIGemShop& shop = *world.gc()._uiIngame->uiGemShop;
    // Only one product has a price, so a row can be for sale only if it looks up that very
    // product.
    auto store = std::make_shared<PricedStore>(
        std::map<std::string, std::string>{{"tx_vkr_gem_bundle_19_99", "19.99 EUR"}});
    connect(shop, store);
    UIShopItem& first = *shop.shopItems[0];
    first.bundleId = 5;  // the scene put the biggest bundle in the first place
    shop.Show();
    EXPECT_EQ(textOf(first.priceGem), "19.99 EUR");
    EXPECT_TRUE(buyButtonOf(first).interactable());
    // 5000 gems and the 5 % of purchase level 1, which is 250.
    EXPECT_EQ(textOf(first.valueGem), "+5250");
    EXPECT_EQ(textOf(first.bonusGem), "250");
    EXPECT_FALSE(buyButtonOf(*shop.shopItems[1]).interactable()) << "a price the store does not know";
    // The id goes in as the row holds it and comes out as the store's product name. The window
    // closes once the purchase is handed over.
    shop.Buy_Bundle(first.bundleId);
    EXPECT_EQ(store->bought, "tx_vkr_gem_bundle_19_99");
    EXPECT_FALSE(shop.IsActive());
}

// ---- the window ----

TEST(GemShop, OpenTabShowsOnePageAndTheOtherTabsFace) {
    BoardWorld world;
    UIGemShop& shop = *world.gc()._uiIngame->uiGemShop;
    ASSERT_EQ(shop.tabContainers.size(), 2u);
    ASSERT_EQ(shop.tabButtonsIn.size(), 2u);
    // Tab 1 is opened first, so that tab 0 then has to be switched to and cannot pass merely by
    // being the initial page.
    for (int tab : {1, 0}) {
        shop.OpenTab(tab);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(shown(shop.tabContainers[static_cast<std::size_t>(i)]), i == tab) << tab;
            // These faces belong to the tabs that are not open, so their visibility is the reverse
            // of the page's.
            EXPECT_EQ(shown(shop.tabButtonsIn[static_cast<std::size_t>(i)]), i != tab) << tab;
        }
    }
}

TEST(GemShop, OpeningShowsThePurchaseLevelAndTheOfferwallOnlyWhenTheMediationHasOne) {
    BoardWorld world;
    world.data().purchaseLevel = 3;
    world.data().dnaBankValue = 420;
    UIGemShop& shop = *world.gc()._uiIngame->uiGemShop;
    shop.Show();
    EXPECT_EQ(textOf(shop.levelCurrentText), Localizator::GetLocFormat("bank_level_current", {"3"}));
    EXPECT_NEAR(shop.levelProgressImage->fillAmount(), 0.569f, 1e-5f);
    EXPECT_TRUE(shop.offerWallButtton->interactable());
    EXPECT_EQ(textOf(shop.offerWallButttonText),
              LocMiniWidget::ToUpper(Localizator::GetLoc("offerwall_btn_text")));
    EXPECT_EQ(textOf(shop.valueGemVault), "+420");
    EXPECT_EQ(textOf(shop.priceGemVault), Localizator::GetLoc("gem_shop_vault_get"));
    // The window is closed and shown again because the state of the offerwall is read on opening;
    // a mode changed in between must appear the second time.
    shop.Hide();
    Engine::SdkHost::ensure().localAds()->setMode(Engine::LocalAds::Mode::NoFill);
    shop.Show();
    EXPECT_FALSE(shop.offerWallButtton->interactable());
    EXPECT_EQ(textOf(shop.offerWallButttonText),
              LocMiniWidget::ToUpper(Localizator::GetLoc("offerwall_btn_disabled")));
}

TEST(GemShop, TheVaultRowLogsTheVaultAndOpensTheVaultWindow) {
    BoardWorld world;
    world.data().dnaBankValue = 77;
    UIIngame& hud = *world.gc()._uiIngame;
    hud.ShowGemShop();
    // The capture starts after the shop is open, so it holds only what the press itself writes.
    Engine::LogCapture log;
    hud.uiGemShop->Buy_Bundle_GemVault();
    EXPECT_TRUE(log.contains("analytics DNAvault_shop_pressed gems_in_vault=77"));
    EXPECT_FALSE(hud.uiGemShop->IsActive());
    EXPECT_TRUE(hud.uiGemVault->IsActive());
}

TEST(GemShop, ABundleBoughtWithoutAStoreIsLoggedAndRefused) {
    BoardWorld world;
    disconnectStore();
    UIIngame& hud = *world.gc()._uiIngame;
    hud.ShowGemShop();
    Engine::LogCapture log;
    // The press is logged before the store is asked, so the analytics line appears even though the
    // purchase is refused. The window closes all the same.
    hud.uiGemShop->Buy_Bundle(2);
    EXPECT_TRUE(log.contains("analytics purchase_pressed bundle_id=bundle_2"));
    EXPECT_TRUE(log.contains("BuyProductID FAIL. Not initialized."));
    EXPECT_FALSE(hud.uiGemShop->IsActive());
    // Emptied so that the missing purchase_pressed line below refers to bundle 6 alone and not to
    // the earlier press.
    log.clear();
    // Ids run from 1 to 5; one outside is turned down with a message before any analytics.
    hud.uiGemShop->Buy_Bundle(6);
    EXPECT_TRUE(log.contains("there are bundles 1 to 5"));
    EXPECT_FALSE(log.contains("purchase_pressed"));
}

// ---- the gem vault ----

TEST(GemVault, TextsShowThisLevelAndTheNext) {
    BoardWorld world([](auto& d) {
        d.dnaBankValue = 1000;
        d.dnaBankLevel = 2;
    });
    disconnectStore();
    UIGemVault& vault = *world.gc()._uiIngame->uiGemVault;
    // Opens the info panel on purpose, so that the last check proves that showing the window
    // closes it.
    vault.LevelInfoWidget->OnInfoShow();
    vault.Hide();
    vault.Show();
    const std::string lvl = " " + Localizator::GetLoc("sys_level") + ":";
    const std::string cap = Localizator::GetLoc("ui_gemvault_capacity") + ": ";
    const std::string pct = Localizator::GetLoc("ui_gemvault_bonus") + ": +";
    // Holds pointers to the vault's text references next to the expected strings, so one loop can
    // compare them all. The saved level 2 is displayed as 3, since levels are stored from 0, and
    // the next one as 4.
    const std::pair<const Engine::Ref<Engine::Text>*, std::string> expected[] = {
        {&vault.gemsValueText, "1000/10000"},
        {&vault.gemsBonusInfoText, Localizator::GetLocFormat("ui_gemvault_level_bonus", {"3"})},
        {&vault.gemsBonusValue, "+250"},  // 25 % of 1000
        {&vault.buyButtonText, "Not available"},
        {&vault.bonusLevelText, "3" + lvl},
        {&vault.bonusCapacityText, cap + "10000"},
        {&vault.bonusAmountText, pct + "25%"},
        {&vault.bonusLevelNextText, "4" + lvl},
        {&vault.bonusCapacityNextText, cap + "12500"},
        {&vault.bonusAmountNextText, pct + "35%"},
    };
    for (const auto& [text, value] : expected)
        EXPECT_EQ(textOf(*text), value);
    EXPECT_FALSE(vault.buyButton->interactable()) << "no store";
    EXPECT_FALSE(shown(vault.LevelInfoWidget->infoPanel)) << "the info panel closes when the window opens";
}

struct VaultBuyCase {
    const char* name;
    int gems;
    bool storeKnowsPrice;
    bool interactable;
};

class GemVaultBuy : public ::testing::TestWithParam<VaultBuyCase> {};

TEST_P(GemVaultBuy, IsForSaleOnlyWithGemsInsideAndAPrice) {
    const VaultBuyCase& c = GetParam();
    BoardWorld world([&c](auto& d) { d.dnaBankValue = c.gems; });
    UIGemVault& vault = *world.gc()._uiIngame->uiGemVault;
    // The platform store is cut off in all cases, so a price can come only from the store
    // connected below.
    disconnectStore();
    if (c.storeKnowsPrice)
        connect(vault, std::make_shared<PricedStore>(
                           std::map<std::string, std::string>{{"vkr_break_dna_bank", "4.99 EUR"}}));
    vault.Show();
    EXPECT_EQ(vault.buyButton->interactable(), c.interactable);
}

// Both conditions are needed: a price without gems and gems without a price each leave the button
// closed.
INSTANTIATE_TEST_SUITE_P(Vaults, GemVaultBuy,
                         ::testing::Values(VaultBuyCase{"empty_vault", 0, true, false},
                                           VaultBuyCase{"gems_and_price", 10, true, true},
                                           VaultBuyCase{"gems_without_store", 10, false, false}),
                         caseName<VaultBuyCase>);

TEST(GemVault, BuyingAsksTheStoreForTheVaultAndCloses) {
    BoardWorld world([](auto& d) { d.dnaBankValue = 12; });
    UIGemVault& vault = *world.gc()._uiIngame->uiGemVault;
    // No price is needed here, since the handler is called directly and the test looks at which
    // product reaches the store.
    auto store = std::make_shared<PricedStore>(std::map<std::string, std::string>{});
    connect(vault, store);
    vault.Show();
    Engine::LogCapture log;
    vault.OnBuyButtonPressed();
    EXPECT_TRUE(log.contains("analytics DNAvault_pressed gems_in_vault=12"));
    EXPECT_EQ(store->bought, "vkr_break_dna_bank");
    EXPECT_FALSE(vault.IsActive());
}

TEST(DnaBankPanel, CountsTheVaultAndTurnsRedWhenFull) {
    BoardWorld world([](auto& d) { d.dnaBankLevel = 1; });  // capacity 7500
    UIDnaBankPanelWidget& panel = *world.gc()._uiIngame->dnaBankPanel;
    const Engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // The two values sit on either side of the limit: 7499 keeps the normal colour, and 7500,
    // exactly the capacity, already counts as full.
    for (const auto& [gems, colour] : {std::pair{7499, panel.normalColor}, std::pair{7500, red}}) {
        // The record is set along with the argument, so both agree whichever of them the panel
        // reads.
        world.data().dnaBankValue = gems;
        panel.RefreshGems(static_cast<float>(gems));
        EXPECT_EQ(textOf(panel.gemsQuantityText), std::to_string(gems));
        EXPECT_EQ(panel.gemsQuantityText->color(), colour) << gems;
    }
}

// ---- scripted, as a player would ----

TEST(GemShopScenario, TheHudOpensBothTabsAndTheVaultAndABundleWaitsForTheStore) {
    BoardScenarioTest::BoardScenario game([](auto& d) { d.dnaBankValue = 30; });
    const std::string shop = "HUDCommon/Windows/UIGemShop";
    EXPECT_EQ(game.run("click HUD/TopPanel/ButtonGemShop"), "ok\n");
    EXPECT_TRUE(game.shown(shop + "/Page_Gems"));
    EXPECT_FALSE(game.shown(shop + "/Page_Offers"));
    EXPECT_EQ(game.run("click " + shop + "/Page_Gems/Bundle_3/ButtonBuy"), "ok\n");
    // The purchase stays open until the script settles it; the pending list names the product of
    // bundle 3.
    EXPECT_EQ(game.run("store pending"), "waiting tx_vkr_gem_bundle_3_99\nok\n");
    // Ends the waiting purchase before the shop is opened a second time.
    EXPECT_EQ(game.run("store decline"), "ok\n");
    EXPECT_EQ(game.run("click HUD/TopPanel/ButtonGemShop"), "ok\n");
    EXPECT_EQ(game.run("click " + shop + "/Tab_Offers"), "ok\n");
    EXPECT_TRUE(game.shown(shop + "/Page_Offers/LimitedOffer"));
    // Two clicks in one script, hence two replies. The vault row is on the gems page, so that tab
    // has to be opened first.
    EXPECT_EQ(game.run("click " + shop + "/Tab_Gems\nclick " + shop + "/Page_Gems/GemVaultRow/ButtonVault"),
              "ok\nok\n");
    EXPECT_FALSE(game.shown(shop));
    EXPECT_TRUE(game.shown("HUDCommon/Windows/UIGemVault"));
    EXPECT_EQ(game.run("click HUDCommon/Windows/UIGemVault/ButtonClose"), "ok\n");
}

}  // namespace
