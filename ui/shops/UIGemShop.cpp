/*
 * Fills a shop window from the saved purchase level and the store's product list, and passes
 * purchases on to the injected store manager. Each enabling rewrites the level display and the
 * offerwall button, then calls UpdateInAppState, which can also be run alone to renew prices and
 * amounts. Bundle rows and the limited offer share showPrice, so one rule decides whether their
 * buttons can be pressed. The vault row sells nothing itself and leads to the vault window
 * instead.
 */
#include "ui/shops/UIGemShop.h"

#include <string>

#include "features/store/IInAppManager.h"
#include "features/store/InAppManager.h"
#include "game/audio_text/LocMiniWidget.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/shops/UIShopItem.h"

using Vellicor::Localizator;
using Vellicor::Utils;

namespace {

// Without a save record the level counts as 1; the clamp is applied in both cases.
int savedPurchaseLevel() {
    const auto data = PersistentDataManager::Instance();
    return InAppManager::ClampPurchaseLevel(data ? data->purchaseLevel : 1);
}

// The button whose face holds a text (a price on its button).
Engine::Button* buttonAbove(const Engine::Ref<Engine::Text>& inText) {
    // Only the direct parent is searched. A price text nested deeper yields null, and showPrice
    // then leaves its button as it was.
    const Engine::Text* text = inText.get();
    Engine::Transform* parent = text ? text->transform().parent() : nullptr;
    return parent ? parent->gameObject().GetComponent<Engine::Button>() : nullptr;
}

}  // namespace

const Vellicor::Bean::BeanTable& UIGemShop::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<UIGemShop>().inject(&UIGemShop::inAppManager).base<UIBaseWindow>();
    return table;
}

void UIGemShop::OpenTab(int tabNum) {
    // Pages and button faces are walked separately, so the two lists may differ in length. A
    // tabNum outside the range hides every page and shows every button face.
    for (std::size_t i = 0; i < tabContainers.size(); ++i)
        GOU::setActive(tabContainers[i], static_cast<int>(i) == tabNum);
    for (std::size_t i = 0; i < tabButtonsIn.size(); ++i)
        GOU::setActive(tabButtonsIn[i], static_cast<int>(i) != tabNum);
}

void UIGemShop::OnEnable() {
    UIBaseWindow::OnEnable();
    const int level = savedPurchaseLevel();
    GOU::setText(levelCurrentText, Localizator::GetLocFormat("bank_level_current", {std::to_string(level)}));
    // Each level adds a fifth of the bar, less a fixed 0.031: level 1 fills 0.169 and level 3
    // fills 0.569.
    if (Engine::Image* fill = levelProgressImage.get())
        fill->setFillAmount(0.2f * static_cast<float>(level) - 0.031f);
    // Availability is read here and not in UpdateInAppState, so the button keeps this state until
    // the window is enabled again.
    const bool offerwall = AdManager::isOfferwallAvailable();
    if (Engine::Button* button = offerWallButtton.get()) button->setInteractable(offerwall);
    GOU::setText(offerWallButttonText, LocMiniWidget::ToUpper(Localizator::GetLoc(
                                           offerwall ? "offerwall_btn_text" : "offerwall_btn_disabled")));
    UpdateInAppState();
}

void UIGemShop::UpdateInAppState() {
    const int level = savedPurchaseLevel();
    for (const Engine::Ref<UIShopItem>& row : shopItems)
        if (UIShopItem* item = row.get()) fillRow(*item, level);
    const auto data = PersistentDataManager::Instance();
    const int vault = data ? data->dnaBankValue : 0;
    GOU::setText(priceGemVault, Localizator::GetLoc("gem_shop_vault_get"));
    GOU::setText(valueGemVault, Utils::Plus(std::to_string(vault)));
    // The offer shows double the vault: 120 gems read as 240.
    GOU::setText(valueGemVaultOffer, Utils::Plus(std::to_string(2 * vault)));
    GOU::setActive(gemVaultNoAdsLabel, level < 2);
    showPrice(InAppManager::productLimitedOffer_1500, limitedOfferPrice);
}

// Price, amount and bonus all come from the row's own bundle, so a row never shows one bundle's price
// with another's gems, whatever order the scene puts the rows in.
void UIGemShop::fillRow(UIShopItem& item, int purchaseLevel) {
    const auto& products = InAppManager::products;
    // A row whose id was never set keeps the default 0, which lands here: it is logged and its
    // texts stay untouched.
    if (item.bundleId < 1 || item.bundleId > static_cast<int>(products.size())) {
        Engine::Log::error("UIGemShop: row '{}' has bundle id {}; the scene must give 1 to {}",
                           item.gameObject().name(), item.bundleId, products.size());
        return;
    }
    const ProductStruct& product = products[static_cast<std::size_t>(item.bundleId - 1)];
    showPrice(product, item.priceGem);
    // The amount shown already contains the bonus: 500 gems with a bonus of 50 read as 550, with
    // 50 repeated in the bonus text.
    const int bonus = InAppManager::PurchaseBonusGems(purchaseLevel, product.gemValue);
    GOU::setText(item.valueGem, Utils::Plus(std::to_string(product.gemValue + bonus)));
    GOU::setText(item.bonusGem, std::to_string(bonus));
    GOU::setActive(item.noAdsLabel, purchaseLevel < 2);
    // The new bonus text may have a different width, so its parent's layout is rebuilt at once
    // instead of in a later layout pass.
    if (const Engine::Text* bonusText = item.bonusGem.get())
        if (Engine::Transform* parent = bonusText->transform().parent())
            if (auto* rect = parent->gameObject().GetComponent<Engine::RectTransform>())
                Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UIGemShop::showPrice(const ProductStruct& product, const Engine::Ref<Engine::Text>& priceText) {
    // A missing store manager gives the same placeholder as an unknown price, so the test below
    // disables the button in either case.
    const std::string price = inAppManager ? inAppManager->GetProductLocalizedPriceString(product.productName)
                                           : std::string(InAppManager::nullProductLocalizedPriceString);
    GOU::setText(priceText, price);
    if (Engine::Button* buy = buttonAbove(priceText))
        buy->setInteractable(price != InAppManager::nullProductLocalizedPriceString);
}

// Ids count from 1 while the product list counts from 0, hence the range check and the
// subtraction. A bad id is logged and leaves the window open.
void UIGemShop::Buy_Bundle(int bundleId) {
    const auto& products = InAppManager::products;
    if (bundleId < 1 || bundleId > static_cast<int>(products.size())) {
        Engine::Log::error("UIGemShop::Buy_Bundle({}): there are bundles 1 to {}", bundleId, products.size());
        return;
    }
    AnalyticsManager::LogEvent("purchase_pressed", "bundle_id", "bundle_" + std::to_string(bundleId));
    Hide();
    if (inAppManager) inAppManager->BuyProductID(products[static_cast<std::size_t>(bundleId - 1)]);
}

// This offer has its own product outside the bundle numbering, so there is no id to check.
void UIGemShop::Buy_Bundle_LimitedOffer() {
    AnalyticsManager::LogEvent("purchase_pressed", "bundle_id", "bundle_limitedoffer_1500");
    Hide();
    if (inAppManager) inAppManager->BuyProductID(InAppManager::productLimitedOffer_1500);
}

void UIGemShop::Buy_Bundle_GemVault() {
    const auto data = PersistentDataManager::Instance();
    AnalyticsManager::LogEvent("DNAvault_shop_pressed", "gems_in_vault", data ? data->dnaBankValue : 0);
    // This window is hidden before the vault window is asked for.
    Hide();
    if (UIIngame* hud = GameController::hud()) hud->ShowGemVault();
}

void UIGemShop::ShowOfferWall() {
    if (GameController* gc = GameController::instance) gc->ShowOfferwall();
    Hide();
}
