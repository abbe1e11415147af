/*
 * Keeps the booster pack on sale: the first reach of its level and each start of the game scene
 * share one guarded refresh.
 */
#include "features/offers/BoosterOffer.h"

#include "game/framework/MailEnum.h"

using Vellicor::Observer::MailEnum;

const Vellicor::Bean::BeanTable& BoosterOffer::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<BoosterOffer>()
            .handle<&BoosterOffer::refreshBoosterPack>(MailEnum::GC_START)
            .base<BaseOffer>();
    return table;
}

void BoosterOffer::unlockedFirst() {
    refreshBoosterPack();
}

void BoosterOffer::cheat() {
    list(OfferModel::BOOSTER_PACK, SECONDS);
}

void BoosterOffer::refreshBoosterPack() {
    // 999999 seconds, about 11.5 days, take the place of the table's one day.
    if (isUnlocked() && check()) list(OfferModel::BOOSTER_PACK, SECONDS);
}
