/*
 * Lists the coins pack at each start of the game scene; the first reach of its level runs the same
 * step without waiting for the next scene.
 */
#include "features/offers/CoinsPackOffer.h"

#include "game/framework/MailEnum.h"

using Vellicor::Observer::MailEnum;

const Vellicor::Bean::BeanTable& CoinsPackOffer::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<CoinsPackOffer>()
                                                       .handle<&CoinsPackOffer::startGC>(MailEnum::GC_START)
                                                       .base<BaseOffer>();
    return table;
}

void CoinsPackOffer::unlockedFirst() {
    startGC();
}

void CoinsPackOffer::cheat() {
    // The table's 365 * 86400 equals SECONDS, 31536000, so both paths list for a year.
    list(OfferModel::COINS_PACK, OfferModel::COINS_PACK.timeLeft);
}

void CoinsPackOffer::startGC() {
    if (isUnlocked()) list(OfferModel::COINS_PACK, SECONDS);
}
