/*
 * Puts the era unlock pack on sale when a world opens, provided the rule is unlocked and its check
 * passes.
 */
#include "features/offers/EraUnlockOffer.h"

#include "game/framework/MailEnum.h"

using Vellicor::Observer::MailEnum;

const Vellicor::Bean::BeanTable& EraUnlockOffer::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<EraUnlockOffer>()
            .handle<&EraUnlockOffer::worldUnlocked>(MailEnum::WORLD_UNLOCKED)
            .base<BaseOffer>();
    return table;
}

void EraUnlockOffer::cheat() {
    list(OfferModel::ERA_UNLOCK_OFFER, OfferModel::ERA_UNLOCK_OFFER.timeLeft);
}

void EraUnlockOffer::worldUnlocked(int /*world*/) {
    // Another world opened within the six hours replaces the listing and starts them again.
    if (isUnlocked() && check()) list(OfferModel::ERA_UNLOCK_OFFER, SECONDS);
}
