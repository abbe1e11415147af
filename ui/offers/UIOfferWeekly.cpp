/*
 * Prepares the weekly offer each time the window is enabled and hands its product to the store on
 * a press. The price decides more than its own text: the placeholder that stands for a missing
 * price also locks the buy button. The pictures follow the player's current branch, without skins.
 */
#include "ui/offers/UIOfferWeekly.h"

#include <string>

#include "features/store/IInAppManager.h"
#include "features/store/InAppManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsManager.h"

using Vellicor::Localizator;

UIOfferWeekly::UIOfferWeekly() : _product(InAppManager::offerWeekly) {}

const Vellicor::Bean::BeanTable& UIOfferWeekly::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<UIOfferWeekly>()
                                                       .inject(&UIOfferWeekly::inAppManager)
                                                       .base<UIBaseWindow>();
    return table;
}

void UIOfferWeekly::OnEnable() {
    UIBaseWindow::OnEnable();
    // With no store the placeholder is used, so the comparison at the end treats a missing store
    // and an unknown price alike.
    const std::string price = inAppManager
                                  ? inAppManager->GetProductLocalizedPriceString(_product.productName)
                                  : std::string(InAppManager::nullProductLocalizedPriceString);
    GOU::setText(offerValueText, "+" + std::to_string(InAppManager::offerWeekly.gemValue));
    GOU::setText(buyButtonText, price);
    GOU::setText(x2InfoText, Localizator::GetLocFormat("offer_weekly_x2_info", {std::to_string(X2_HOURS)}));
    if (const auto data = PersistentDataManager::Instance())
        for (const auto& image : evoImages)
            if (Engine::Image* i = image.get())
                i->setSprite(
                    Vellicor::Utils::GetCreatureImage(data->evoMaxLevel, false, data->currentBranch));
    // The button is not held by a field but found as the direct parent of its text. Moving the
    // text deeper in the layout would leave the button's state unset.
    if (Engine::Text* text = buyButtonText.get())
        if (Engine::Transform* parent = text->transform().parent())
            if (auto* button = parent->gameObject().GetComponent<Engine::Button>())
                button->setInteractable(price != InAppManager::nullProductLocalizedPriceString);
}

void UIOfferWeekly::OnBuyButtonPressed() {
    AnalyticsManager::LogEvent("purchase_pressed", "bundle_id", "offer_weekly");
    // The window closes before the store is called and does not wait for the result. Without a
    // store the press is logged and the window just closes.
    Hide();
    if (inAppManager) inAppManager->BuyProductID(_product);
}
