#pragma once

#include <string>

#include "features/offers/OfferEnum.h"
#include "features/offers/OfferModel.h"

// The stored list of timed offers, as the offer manager and the offer rules use it. Lookups answer the
// NONE record when nothing matches, never an error.
class IOfferRepository {
public:
    virtual ~IOfferRepository() = default;

    // Lists the offer for its table duration from now, replacing a listed offer of the same name.
    virtual void addOffer(const OfferModel& offer) = 0;
    // Removes every listed offer of the offer's name.
    virtual void removeOffer(const OfferModel& offer) = 0;
    virtual void clear() = 0;
    // The listed offer that expires first (the first listed among equals), expired or not.
    virtual OfferModel getFirstOutOffer() = 0;
    // The first listed offer of that name that has not expired.
    virtual OfferModel findOffer(OfferEnum name) = 0;
    // The first listed offer sold by that store product that has not expired.
    virtual OfferModel findOfferByBundle(const std::string& bundle) = 0;
};
