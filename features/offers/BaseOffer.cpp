/*
 * Carries the rules offers share: when the player unlocks an offer, and how it enters and leaves
 * the repository. Mails drive it, and derived offers supply their own behaviour through
 * unlockedFirst, check and cheat.
 */
#include "features/offers/BaseOffer.h"

#include "features/offers/IOfferRepository.h"
#include "game/framework/MailEnum.h"
#include "game/save/PersistentData.h"

using Vellicor::Observer::MailEnum;

const Vellicor::Bean::BeanTable& BaseOffer::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<BaseOffer>()
            .inject(&BaseOffer::offerRepository)
            .inject(&BaseOffer::_data)
            .handle<&BaseOffer::unlocklevel>(MailEnum::CREATURE_UNLOCKED_FIRST)
            .handle<&BaseOffer::cheat>(MailEnum::CHEAT_OFFER)
            .handle<&BaseOffer::offersReset>(MailEnum::OFFERS_RESET);
    return table;
}

bool BaseOffer::isUnlocked() const {
    // After a world reset the offer counts as unlocked whatever the current level is.
    return _data && (_data->worldResets > 0 || _data->evoMaxLevel >= UNLOCKLEVEL);
}

bool BaseOffer::isUnlockedFirst(int level) const {
    // True only at the exact unlock level before any world reset, so climbing back to it later is
    // not a first unlock.
    return _data && level == UNLOCKLEVEL && _data->worldResets == 0;
}

void BaseOffer::unlocklevel(int level) {
    if (isUnlockedFirst(level)) unlockedFirst();
}

void BaseOffer::offersReset() {
    // An offer whose condition still holds stays listed; only one that fails check is removed.
    if (check() || !offerRepository) return;
    const OfferModel listedOffer = offerRepository->findOffer(OFFERENUM);
    if (!listedOffer.isNone()) offerRepository->removeOffer(listedOffer);
}

void BaseOffer::list(const OfferModel& offer, std::int64_t seconds) {
    if (!offerRepository) return;
    // The time is set on a copy, so the caller's model keeps its own.
    OfferModel timed = offer;
    timed.timeLeft = seconds;
    offerRepository->addOffer(timed);
}

bool BaseOffer::listed(OfferEnum name) {
    // Without a repository nothing counts as listed.
    return offerRepository && !offerRepository->findOffer(name).isNone();
}
