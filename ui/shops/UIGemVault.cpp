/*
 * Fills a window from the vault's saved value and level, combined with the board controller's
 * balance values, and hands one product to the store manager when the buy button is pressed. The
 * texts are written together in fillTexts on each enabling, so a change to the record while the
 * window is open is not shown until the next one. Nothing here changes the vault's value or level.
 * The saved level counts from 0 and the shown level from 1.
 */
#include "ui/shops/UIGemVault.h"

#include <string>

#include "features/store/IInAppManager.h"
#include "features/store/InAppManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/UIButtonInfoWidget.h"

using Vellicor::Localizator;
using Vellicor::Utils;

namespace {

// A vault level's capacity and bonus percent, from the board controller's balance values.
struct VaultLevels {
    // Held by reference, so a VaultLevels must not outlive the controller; fillTexts keeps it for
    // one call.
    const GameController& gc;

    // Level 0 has the plain start value and each further level adds one equal step; the percent
    // follows the same pattern.
    int cap(int level) const { return gc.GEM_VAULT_CAP_START + level * gc.GEM_VAULT_CAP_ADD; }
    int pct(int level) const { return gc.GEM_VAULT_BONUS_START + level * gc.GEM_VAULT_BONUS_ADD; }
};

std::string levelCaption(int shownLevel) {
    return std::to_string(shownLevel) + " " + Localizator::GetLoc("sys_level") + ":";
}

std::string capacityCaption(int capacity) {
    return Localizator::GetLoc("ui_gemvault_capacity") + ": " + std::to_string(capacity);
}

std::string bonusCaption(int percent) {
    return Localizator::GetLoc("ui_gemvault_bonus") + ": +" + std::to_string(percent) + "%";
}

}  // namespace

const Vellicor::Bean::BeanTable& UIGemVault::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<UIGemVault>().inject(&UIGemVault::inAppManager).base<UIBaseWindow>();
    return table;
}

// The product is fixed at construction, and both the price lookup and the purchase use it, so the
// price shown belongs to what is bought.
UIGemVault::UIGemVault() : _product(InAppManager::productDNABank) {}

void UIGemVault::OnEnable() {
    UIBaseWindow::OnEnable();
    fillTexts();
}

void UIGemVault::fillTexts() {
    const auto data = PersistentDataManager::Instance();
    const GameController* gc = GameController::instance;
    if (!data || !gc) return;  // the window lives in the game scene, which has both
    const int v = data->dnaBankValue;
    const int l = data->dnaBankLevel;
    const VaultLevels levels{*gc};
    // Adding 99 before the division rounds up for values of zero or more: 101 gems at 10 percent
    // give 1109 / 100 = 11, while 100 gems give 1099 / 100 = 10.
    const int bonus = (v * levels.pct(l) + 99) / 100;  // whole numbers: ceil of the percent
    GOU::setText(gemsValueText, std::to_string(v) + "/" + std::to_string(levels.cap(l)));
    GOU::setText(valueGemVaultOffer, std::to_string(2 * v));
    GOU::setText(gemsBonusInfoText,
                 Localizator::GetLocFormat("ui_gemvault_level_bonus", {std::to_string(l + 1)}));
    GOU::setText(gemsBonusValue, Utils::Plus(std::to_string(bonus)));
    // The rounded bonus is doubled, not the exact one: 101 gems at 10 percent show 22 here,
    // although 10 percent of 202 rounds up to 21.
    GOU::setText(valueBonusGemVaultOffer, Utils::Plus(std::to_string(2 * bonus)));
    const std::string price = inAppManager
                                  ? inAppManager->GetProductLocalizedPriceString(_product.productName)
                                  : std::string(InAppManager::nullProductLocalizedPriceString);
    GOU::setText(buyButtonText, price);
    // Two conditions must hold: the vault has something in it, and the store knows a price.
    // Without a store manager the placeholder price disables the button.
    if (Engine::Button* buy = buyButton.get())
        buy->setInteractable(v > 0 && price != InAppManager::nullProductLocalizedPriceString);
    // Saved level 0 is captioned 1, and its next level 2, while capacity and percent are computed
    // from the uncorrected l and l + 1.
    GOU::setText(bonusLevelText, levelCaption(l + 1));
    GOU::setText(bonusCapacityText, capacityCaption(levels.cap(l)));
    GOU::setText(bonusAmountText, bonusCaption(levels.pct(l)));
    GOU::setText(bonusLevelNextText, levelCaption(l + 2));
    GOU::setText(bonusCapacityNextText, capacityCaption(levels.cap(l + 1)));
    GOU::setText(bonusAmountNextText, bonusCaption(levels.pct(l + 1)));
    if (UIButtonInfoWidget* info = LevelInfoWidget.get()) info->OnInfoHide();
}

void UIGemVault::OnBuyButtonPressed() {
    const auto data = PersistentDataManager::Instance();
    // A missing record is logged as zero gems and does not stop the purchase request.
    AnalyticsManager::LogEvent("DNAvault_pressed", "gems_in_vault", data ? data->dnaBankValue : 0);
    if (inAppManager) inAppManager->BuyProductID(_product);
    Hide();
}
