/*
 * Lists the starter pack for the duration its offer model gives, both from the unlockedFirst hook
 * and from the cheat.
 */
#include "features/offers/StarterPackOffer.h"

const Vellicor::Bean::BeanTable& StarterPackOffer::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<StarterPackOffer>().base<BaseOffer>();
    return table;
}

void StarterPackOffer::unlockedFirst() {
    list(OfferModel::STARTER_PACK, OfferModel::STARTER_PACK.timeLeft);
}

void StarterPackOffer::cheat() {
    list(OfferModel::STARTER_PACK, OfferModel::STARTER_PACK.timeLeft);
}
