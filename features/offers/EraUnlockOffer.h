#pragma once

#include "features/offers/BaseOffer.h"

// The era unlock pack, listed whenever a world opens.
class EraUnlockOffer final : public BaseOffer {
public:
    EraUnlockOffer() : BaseOffer(OfferEnum::era_unlock_offer, 12) {}

    static const Vellicor::Bean::BeanTable& beanTable();

    void cheat() override;
    // Any world opened lists the pack for six hours.
    void worldUnlocked(int world);

    static constexpr std::int64_t SECONDS = 21600;
};
