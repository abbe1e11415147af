#pragma once

#include "features/offers/BaseOffer.h"

// The starter pack: listed once, for a day, when the first run first reaches level 10.
class StarterPackOffer final : public BaseOffer {
public:
    StarterPackOffer() : BaseOffer(OfferEnum::starter_pack, 10) {}

    static const Vellicor::Bean::BeanTable& beanTable();

    void unlockedFirst() override;
    void cheat() override;
};
