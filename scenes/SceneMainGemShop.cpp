/*
 * Builds the gem shop and the gem vault windows node by node and hands each text, image and button
 * that must change later to the window's component as a reference. In the shop, the tabs come
 * first because they create the two pages that the row builders then fill. Clicks go straight to
 * methods of the window components, with a bundle's id carried in its listener. The number of
 * bundle rows, and the place of the vault row under them, follow the size of
 * InAppManager::products. The binding check at the end names the references set here, so a new
 * binding belongs in both places.
 */
#include "scenes/SceneMainGemShop.h"

#include <string>

#include "features/store/InAppManager.h"
#include "game/framework/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "ui/hud/UIButtonInfoWidget.h"
#include "ui/hud/UIIngame.h"
#include "ui/shops/UIGemShop.h"
#include "ui/shops/UIGemVault.h"
#include "ui/shops/UILimitedOffer.h"
#include "ui/shops/UIShopItem.h"

namespace Scenes::SceneMainGemShop {
namespace {

using Engine::Vector2;
using H = HudUi;

// Sizes in the canvas's reference pixels; the window's title sits at y 600 and its close button at
// y -600, so the content stays between them.
constexpr Vector2 kRowSize{960, 105};
constexpr Vector2 kRowButton{260, 90};
// Row n of the gem page lies at 250 - 120 * (n - 1), and 105-high rows leave a gap of 15. With
// five products the bundles run from 250 down to -230 and the vault row lands at -350, its lower
// edge at -402.5. The offer wall button starts at -420, so a sixth product would push the vault
// row into it.
constexpr float kFirstRowY = 250;
constexpr float kRowStep = 120;
// Sizes the name arrays in tabs() and is the count that require() expects of both tab lists.
constexpr std::size_t kTabs = 2;  // gems and offers

// A button with a text on it that the game's code writes (a price), which is the text's parent.
Engine::Button& priceButton(Engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size,
                            Engine::Ref<Engine::Text>& outText) {
    // The button itself gets no caption; the label laid over its full area carries the price.
    // outText is bound to that label, while the button is returned so that the caller can attach
    // the click.
    Engine::Button& button = H::button(parent, name, H::centre, pos, "", true, size);
    outText = H::refOf(H::label(button.transform(), "Price", H::centre, {0, 0}, size, 30));
    return button;
}

// One pass creates the button, its "In" face and its page, so index i means the same tab in
// tabButtonsIn, in tabContainers and in OpenTab. The buttons stand at x -230 and 230; being 420
// wide, they leave 40 between them.
void tabs(UIGemShop& shop) {
    auto& t = shop.transform();
    const char* names[kTabs] = {"Tab_Gems", "Tab_Offers"};
    const char* keys[kTabs] = {"ui_tab_gems", "ui_tab_offers"};
    const char* pages[kTabs] = {"Page_Gems", "Page_Offers"};
    for (int i = 0; i < static_cast<int>(kTabs); ++i) {
        Engine::Button& tab = H::button(t, names[i], H::centre, {-230 + 460.0f * static_cast<float>(i), 490},
                                        keys[i], true, {420, 100});
        // The index is captured by value because the loop variable changes. The shop is captured
        // by reference, which holds because the tab is a child of the shop's own node.
        tab.onClick.AddListener([&shop, i] { shop.OpenTab(i); });
        Engine::Image& in = H::image(tab.transform(), "In", H::centre, {0, 0}, {420, 100}, "ui_shade");
        // The face covers the whole tab, so it is left out of hit testing and the tap goes to the
        // button.
        in.setRaycastTarget(false);
        shop.tabButtonsIn.push_back(H::objectOf(in));
        shop.tabContainers.push_back(H::stretched(t, pages[i]).gameObject().ref());
    }
}

// Bundle ids count from 1, hence the minus one: bundle 1 sits at y 250 and bundle 3 at 250 - 240 =
// 10.
void bundleRow(UIGemShop& shop, Engine::Transform& page, int bundleId) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(bundleId - 1);
    Engine::Image& row =
        H::image(page, "Bundle_" + std::to_string(bundleId), H::centre, {0, y}, kRowSize, "ui_panel");
    row.setRaycastTarget(false);
    auto& t = row.transform();
    UIShopItem& item = row.gameObject().AddComponent<UIShopItem>();
    item.bundleId = bundleId;
    H::image(t, "Gem", H::centre, {-420, 0}, {70, 70}, "fx_gem").setRaycastTarget(false);
    item.valueGem = H::refOf(H::label(t, "Value", H::centre, {-250, 0}, {260, 60}, 44));
    auto& bonus = H::node(t, "Bonus", H::centre, {-10, 12}, {240, 50});
    // The group sets the bonus label and its value side by side as one centred pair, so the zero
    // positions given to them below are not where they end up. Their widths and the spacing, 130 +
    // 8 + 90 = 228, fit the node's 240.
    auto& layout = bonus.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.childAlignment = Engine::TextAnchor::MiddleCenter;
    layout.spacing = 8;
    H::caption(bonus.transform(), "Label", H::centre, {0, 0}, {130, 50}, "ui_gemvault_bonus", 26);
    item.bonusGem = H::refOf(H::label(bonus.transform(), "BonusValue", H::centre, {0, 0}, {90, 50}, 30));
    item.noAdsLabel =
        H::objectOf(H::caption(t, "NoAds", H::centre, {-10, -30}, {240, 36}, "gem_shop_no_ads", 24));
    // priceButton binds item.priceGem as a side effect and returns the button for the listener.
    // The id is captured by value, so each row buys its own bundle.
    priceButton(t, "ButtonBuy", {340, 0}, kRowButton, item.priceGem).onClick.AddListener([&shop, bundleId] {
        shop.Buy_Bundle(bundleId);
    });
    // Rows are added in rising id order, so bundle id n is found at shopItems[n - 1].
    shop.shopItems.push_back(H::refOf(item));
}

// Takes the slot after the last bundle: the product count serves as a zero-based row index, so
// five products give 250 - 600 = -350.
void vaultRow(UIGemShop& shop, Engine::Transform& page) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(InAppManager::products.size());
    Engine::Image& row = H::image(page, "GemVaultRow", H::centre, {0, y}, kRowSize, "ui_panel");
    row.setRaycastTarget(false);
    auto& t = row.transform();
    // The whole row is bound as well as its parts, so the vault offer can be shown or hidden in
    // one go.
    shop.gemVaultItem = H::objectOf(row);
    H::image(t, "Gem", H::centre, {-420, 0}, {70, 70}, "fx_gem").setRaycastTarget(false);
    H::caption(t, "Title", H::centre, {-250, 0}, {260, 60}, "ui_title_gem_vault", 30);
    shop.valueGemVault = H::refOf(H::label(t, "Value", H::centre, {-10, 12}, {240, 50}, 36));
    shop.gemVaultNoAdsLabel =
        H::objectOf(H::caption(t, "NoAds", H::centre, {-10, -30}, {240, 36}, "gem_shop_no_ads", 24));
    Engine::Button& buy = priceButton(t, "ButtonVault", {340, 0}, kRowButton, shop.priceGemVault);
    H::onClick(buy, shop, &UIGemShop::Buy_Bundle_GemVault);
    shop.gemVaultButton = H::refOf(buy);
}

void gemsPage(UIGemShop& shop, Engine::Transform& page) {
    shop.levelCurrentText = H::refOf(H::label(page, "PurchaseLevel", H::centre, {0, 400}, {900, 60}, 40));
    shop.levelProgressImage = H::refOf(H::bar(page, "PurchaseLevelBar", H::centre, {0, 345}, {800, 36}));
    // Starts at 1 because bundleRow takes ids, not indexes. The cast keeps the comparison between
    // signed numbers.
    for (int id = 1; id <= static_cast<int>(InAppManager::products.size()); ++id)
        bundleRow(shop, page, id);
    vaultRow(shop, page);
    Engine::Button& wall = H::button(page, "ButtonOfferWall", H::centre, {0, -460}, "", true, {500, 80});
    shop.offerWallButttonText =
        H::refOf(H::label(wall.transform(), "Caption", H::centre, {0, 0}, {500, 80}, 30));
    H::onClick(wall, shop, &UIGemShop::ShowOfferWall);
    shop.offerWallButtton = H::refOf(wall);
}

void offersPage(UIGemShop& shop, Engine::Transform& page) {
    // The offer cards are added above this by the offer builder.
    Engine::Image& card = H::image(page, "LimitedOffer", H::centre, {0, -300}, {960, 200}, "ui_panel");
    card.setRaycastTarget(false);
    auto& t = card.transform();
    H::caption(t, "Title", H::centre, {-200, 50}, {520, 60}, "ui_title_limited_offer", 36);
    // The gem amount is written once, here, and no reference to its text is kept; a later change
    // of gemValue would not reach the card. The price and the timer are bound, so they can be
    // updated.
    const int gems = InAppManager::productLimitedOffer_1500.gemValue;
    H::label(t, "Value", H::centre, {-200, -30}, {520, 60}, 44, Vellicor::Utils::Plus(std::to_string(gems)));
    card.gameObject().AddComponent<UILimitedOffer>().timerText =
        H::refOf(H::label(t, "Timer", H::centre, {330, 55}, {260, 50}, 30));
    // The price text belongs to the shop component, whereas the timer text belongs to the
    // UILimitedOffer on the card.
    H::onClick(priceButton(t, "ButtonBuy", {330, -30}, kRowButton, shop.limitedOfferPrice), shop,
               &UIGemShop::Buy_Bundle_LimitedOffer);
}

void vaultLevels(UIGemVault& vault) {
    auto& t = vault.transform();
    // Makes one column of three texts and binds them through the output references. Both columns
    // share the same heights, so the current and the next level can be compared line by line; at x
    // -240 and 240 with a width of 440 they stand 40 apart.
    const auto column = [&t](const std::string& name, float x, Engine::Ref<Engine::Text>& level,
                             Engine::Ref<Engine::Text>& capacity, Engine::Ref<Engine::Text>& amount) {
        auto& c = H::node(t, name, H::centre, {x, 0}, {440, 200});
        level = H::refOf(H::label(c.transform(), "Level", H::centre, {0, 60}, {440, 60}, 36));
        capacity = H::refOf(H::label(c.transform(), "Capacity", H::centre, {0, 0}, {440, 60}, 32));
        amount = H::refOf(H::label(c.transform(), "Bonus", H::centre, {0, -60}, {440, 60}, 32));
    };
    column("LevelCurrent", -240, vault.bonusLevelText, vault.bonusCapacityText, vault.bonusAmountText);
    column("LevelNext", 240, vault.bonusLevelNextText, vault.bonusCapacityNextText,
           vault.bonusAmountNextText);
}

void vaultInfo(UIGemVault& vault) {
    auto& t = vault.transform();
    Engine::Button& button = H::button(t, "ButtonInfo", H::centre, {420, 330}, "", true, {90, 90});
    H::label(button.transform(), "Mark", H::centre, {0, 0}, {90, 90}, 48, "?");
    // The widget lives on the small button, but its panel hangs on the window, where it has room
    // for the note.
    UIButtonInfoWidget& info = button.gameObject().AddComponent<UIButtonInfoWidget>();
    Engine::Image& panel = H::image(t, "InfoPanel", H::centre, {0, -180}, {900, 200}, "ui_panel", false);
    info.infoFrameText = H::refOf(
        H::caption(panel.transform(), "Text", H::centre, {0, 0}, {860, 180}, "ui_gemvault_note", 32));
    info.infoPanel = H::objectOf(panel);
    H::onClick(button, info, &UIButtonInfoWidget::OnInfoShow);
    // The panel is made a button too, so a tap on the note closes it. That is why its raycast
    // target stays on, unlike that of the decorative images.
    H::onClick(panel.gameObject().AddComponent<Engine::Button>(), info, &UIButtonInfoWidget::OnInfoHide);
    vault.LevelInfoWidget = H::refOf(info);
}

}  // namespace

// tabs() must run before the two page builders: it fills tabContainers, which is empty until then
// and is indexed here without a check.
UIGemShop& gemShop(Engine::Transform& windows) {
    UIGemShop& shop = H::window<UIGemShop>(windows, "ui_title_gem_shop");
    tabs(shop);
    gemsPage(shop, shop.tabContainers[0]->transform());
    offersPage(shop, shop.tabContainers[1]->transform());
    shop.OpenTab(0);  // the faces of the tabs match the page shown, however the window is opened
    return shop;
}

UIGemVault& gemVault(Engine::Transform& windows) {
    UIGemVault& vault = H::window<UIGemVault>(windows, "ui_title_gem_vault");
    auto& t = vault.transform();
    H::image(t, "Gem", H::centre, {0, 440}, {110, 110}, "fx_gem").setRaycastTarget(false);
    vault.gemsValueText = H::refOf(H::label(t, "Value", H::centre, {0, 330}, {700, 80}, 56));
    vault.gemsBonusInfoText = H::refOf(H::label(t, "BonusInfo", H::centre, {0, 240}, {900, 60}, 40));
    vault.gemsBonusValue = H::refOf(H::label(t, "BonusValue", H::centre, {0, 170}, {700, 70}, 48));
    vaultLevels(vault);
    vaultInfo(vault);
    Engine::Button& buy = H::button(t, "ButtonBuy", H::centre, {0, -400}, "", true, {400, 130});
    vault.buyButtonText = H::refOf(H::label(buy.transform(), "Price", H::centre, {0, 0}, {400, 130}, 36));
    H::onClick(buy, vault, &UIGemVault::OnBuyButtonPressed);
    vault.buyButton = H::refOf(buy);
    return vault;
}

void gemShopButton(Engine::Transform& topPanel, UIIngame& ui) {
    Engine::Button& plus = H::button(topPanel, "ButtonGemShop", H::right, {-50, 30}, "", true, {80, 80});
    H::label(plus.transform(), "Mark", H::centre, {0, 0}, {80, 80}, 48, "+");
    // The click goes to the HUD and not to the shop window, because the HUD's counters are built
    // before the windows exist.
    H::onClick(plus, ui, &UIIngame::ShowGemShop);
}

void require(SceneBindings& out, const UIGemShop* shop, const UIGemVault* vault) {
    // A missing window is reported by its own entry, and its inner references are then skipped
    // instead of being read through a null pointer.
    out.require({{"UIIngame.uiGemShop", shop != nullptr}, {"UIIngame.uiGemVault", vault != nullptr}});
    if (shop) {
        out.require({{"UIGemShop.levelCurrentText", shop->levelCurrentText},
                     {"UIGemShop.levelProgressImage", shop->levelProgressImage},
                     {"UIGemShop.gemVaultItem", shop->gemVaultItem},
                     {"UIGemShop.gemVaultButton", shop->gemVaultButton},
                     {"UIGemShop.offerWallButtton", shop->offerWallButtton},
                     {"UIGemShop.offerWallButttonText", shop->offerWallButttonText},
                     {"UIGemShop.limitedOfferPrice", shop->limitedOfferPrice}});
        out.requireEach("UIGemShop.tabContainers", shop->tabContainers, kTabs);
        out.requireEach("UIGemShop.tabButtonsIn", shop->tabButtonsIn, kTabs);
        // The expected count comes from the same table that the rows are built from, so the two
        // change together.
        out.requireEach("UIGemShop.shopItems", shop->shopItems, InAppManager::products.size());
    }
    if (vault) {
        out.require({{"UIGemVault.gemsValueText", vault->gemsValueText},
                     {"UIGemVault.gemsBonusInfoText", vault->gemsBonusInfoText},
                     {"UIGemVault.gemsBonusValue", vault->gemsBonusValue},
                     {"UIGemVault.buyButton", vault->buyButton},
                     {"UIGemVault.buyButtonText", vault->buyButtonText},
                     {"UIGemVault.LevelInfoWidget", vault->LevelInfoWidget},
                     {"UIGemVault.bonusLevelText", vault->bonusLevelText},
                     {"UIGemVault.bonusCapacityText", vault->bonusCapacityText},
                     {"UIGemVault.bonusAmountText", vault->bonusAmountText},
                     {"UIGemVault.bonusLevelNextText", vault->bonusLevelNextText},
                     {"UIGemVault.bonusCapacityNextText", vault->bonusCapacityNextText},
                     {"UIGemVault.bonusAmountNextText", vault->bonusAmountNextText}});
    }
}

}  // namespace Scenes::SceneMainGemShop
