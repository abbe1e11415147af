/*
 * When the card is enabled, writes its coin bonus as the player's income per second times the
 * first reward's value: an income of 50 and a value of 3600 give 180000 before RoundNumber formats
 * it.
 */
#include "ui/offers/OfferCoinsPack.h"

#include "ui/offers/OfferCardParts.h"

using namespace OfferCardParts;

const Vellicor::Bean::BeanTable& OfferCoinsPack::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<OfferCoinsPack>().base<UIOfferWidget>();
    return table;
}

void OfferCoinsPack::OnEnable() {
    // The coins fly from the buy button.
    if (!_offerItem.rewards.empty()) _offerItem.rewards.front().fromObj = gemsBuyButton;
    UIOfferWidget::OnEnable();
    RefreshEvoInfo();
}

void OfferCoinsPack::RefreshEvoInfo() {
    const auto data = PersistentDataManager::Instance();
    // Without a reward there is no multiplier, and front() on an empty list is undefined, so the
    // text stays as it was.
    if (!data || _offerItem.rewards.empty()) return;
    GOU::setText(bonusGemsText,
                 "+" + Vellicor::Utils::RoundNumber(data->coinsPS * _offerItem.rewards.front().value));
}
