#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "features/offers/IOfferRepository.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Vellicor::Models {
class PersistentData;
}

// The stored list of timed offers: the saved field `listOffers` of the live record, with absolute UTC
// expiries. Every change sends OFFERS_REFRESH, which re-arms the expiry timer and redraws the cards.
class OfferRepository : public IOfferRepository {
public:
    OfferRepository();

    static const Vellicor::Bean::BeanTable& beanTable();

    void addOffer(const OfferModel& offer) override;
    void removeOffer(const OfferModel& offer) override;
    void clear() override;
    OfferModel getFirstOutOffer() override;
    OfferModel findOffer(OfferEnum name) override;
    OfferModel findOfferByBundle(const std::string& bundle) override;

    // The current UTC second, from the engine clock.
    static std::int64_t utcNow();

private:
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;

    // An offer whose expiry has come is on its way out: it never answers a lookup, so it cannot block a
    // rule from listing the next one before the expiry timer has removed it.
    OfferModel findLive(const std::function<bool(const OfferModel&)>& inMatch);
};
