#pragma once

#include "features/offers/IOfferRepository.h"
#include "game/framework/BeanTable.h"

// The stored list of timed offers.
class OfferRepository : public IOfferRepository {
public:
    OfferRepository();

    static const Vellicor::Bean::BeanTable& beanTable();
};
