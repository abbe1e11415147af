/*
 * Holds a copy of one offer and drives the card from it. Loading an offer fills in the price and
 * the expiry, Update counts down to that expiry each frame, and a press on the buy button sends
 * the offer out as mail. A gem offer is checked against the balance first and carries a callback
 * that takes the payment; a store offer is mailed without either.
 */
#include "ui/offers/UIOfferWidget.h"

#include <cmath>
#include <memory>
#include <string>

#include "features/store/IInAppManager.h"
#include "features/store/InAppManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/CallbackWithData.h"
#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIButtonInfoWidget.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoGems.h"

using Vellicor::Localizator;
using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

// The table is a function-local static: built once, on the first call, and valid for later callers
// by reference.
const Vellicor::Bean::BeanTable& UIOfferWidget::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<UIOfferWidget>().inject(&UIOfferWidget::inAppManager);
    return table;
}

void UIOfferWidget::OnEnable() {
    BeanComponent::OnEnable();
    if (UIButtonInfoWidget* info = infoWidget.get()) info->OnInfoHide();
    RefreshEvoInfo();
}

void UIOfferWidget::Update() {
    const auto now = static_cast<std::int64_t>(std::floor(Engine::Clock::current().unixSeconds()));
    // Subtracted as whole seconds before the cast, because a float cannot hold a present-day Unix
    // time to the second. With an expiry of 160 and a clock at 99.7, now is 99 and 61 seconds are
    // shown.
    GOU::setText(timeLeftText, Vellicor::Utils::SecondsToTimeFormatHMS(static_cast<float>(endTime - now)));
}

void UIOfferWidget::RefreshOfferWidget(const OfferModel& offerItem) {
    _offerItem = offerItem;
    // In spite of its name, timeLeft is a moment and not a duration: Update subtracts the current
    // Unix time from it.
    endTime = offerItem.timeLeft;
    RefreshEvoInfo();
    GOU::setActive(gemsBuyButton, offerItem.isCostInGems);
    GOU::setActive(iapBuyButton, !offerItem.isCostInGems);
    const ProductStruct product = inAppManager ? inAppManager->getProduct(offerItem.bundle) : ProductStruct{};
    if (offerItem.isCostInGems) {
        GOU::setText(gemsBuyCost, std::to_string(offerItem.costInGems));
    } else {
        const std::string price = inAppManager
                                      ? inAppManager->GetProductLocalizedPriceString(offerItem.bundle)
                                      : std::string(InAppManager::nullProductLocalizedPriceString);
        GOU::setText(iapBuyCost, price);
        // A store price that is still the placeholder locks the button, so an offer cannot be
        // bought before its price is known.
        if (Engine::GameObject* button = iapBuyButton.get())
            if (auto* b = button->GetComponent<Engine::Button>())
                b->setInteractable(price != InAppManager::nullProductLocalizedPriceString);
    }
    GOU::setText(bonusGemsText, "+" + std::to_string(product.gemValue));
    const auto data = PersistentDataManager::Instance();
    // Shown only on store offers and while purchaseLevel is 0 or 1; from 2 up, or without a save,
    // the label is hidden.
    GOU::setActive(noAdsLabel, !offerItem.isCostInGems && data && data->purchaseLevel < 2);
}

// Not virtual: calls from this class reach this version even on a derived card, which therefore
// has to call its own.
void UIOfferWidget::RefreshEvoInfo() {
    GOU::setText(offerNameText, Localizator::GetLoc("offer_name_" + std::string(offerEnumName(offer_type))));
    GOU::setText(LimitedTimeText, Localizator::GetLoc("offer_shop_limited"));
    GOU::setText(discountText, ">50% " + Localizator::GetLoc("offer_shop_discount"));
    GOU::setText(bestValueText, Localizator::GetLoc("offer_shop_bestvalue"));
}

void UIOfferWidget::setInfo(const std::string& text) {
    if (UIButtonInfoWidget* info = infoWidget.get()) GOU::setText(info->infoFrameText, text);
}

void UIOfferWidget::OnOfferBuyPressed() {
    if (!_offerItem.isCostInGems) {
        GM::sendMail(MailEnum::BUY_OFFER, std::make_shared<OfferModel>(_offerItem));
        return;
    }
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    UIIngame* hud = GameController::hud();
    // A balance equal to the cost is enough: 500 gems buy a 500 gem offer, 499 open the popup and
    // send nothing.
    if (data->GemsTotal() < _offerItem.costInGems) {
        if (hud)
            if (UIMessageNoGems* popup = hud->uiMessageNoGems.get()) popup->Show();
        return;
    }
    // The callback keeps its own copy, as the card may have loaded another offer by the time it
    // runs.
    const OfferModel offer = _offerItem;
    // Charged only once the offer manager has granted something.
    GM::sendMail(MailEnum::USE_OFFER,
                 std::make_shared<Vellicor::Models::CallbackWithData<OfferModel>>(offer, [offer] {
                     // The save is fetched again when the callback runs and not carried over from
                     // the press.
                     const auto live = PersistentDataManager::Instance();
                     if (!live) return;
                     live->GemsSpend(offer.costInGems, "buyOffer", std::string(offerEnumName(offer.name)));
                     if (UIIngame* h = GameController::hud()) h->RefreshGemsValue();
                 }));
}

void UIOfferWidget::OnInfoButtonPressed() {
    if (UIButtonInfoWidget* info = infoWidget.get()) info->OnInfoShow();
}
