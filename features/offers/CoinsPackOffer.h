#pragma once

#include "features/offers/BaseOffer.h"

// The coins pack for gems, kept on sale for as long as the game is played.
class CoinsPackOffer final : public BaseOffer {
public:
    CoinsPackOffer() : BaseOffer(OfferEnum::coins_pack, 12) {}

    static const Vellicor::Bean::BeanTable& beanTable();

    void unlockedFirst() override;
    void cheat() override;
    bool check() override { return true; }
    // Lists the pack for a year from every start of the game scene.
    void startGC();

    static constexpr std::int64_t SECONDS = 31536000;
};
