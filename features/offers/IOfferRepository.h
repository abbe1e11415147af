#pragma once

// The stored list of timed offers, as the offer manager and rules use it.
class IOfferRepository {
public:
    virtual ~IOfferRepository() = default;
};
