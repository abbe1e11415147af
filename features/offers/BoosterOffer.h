#pragma once

#include "features/offers/BaseOffer.h"

// The booster pack bundle, on sale from level 36.
class BoosterOffer final : public BaseOffer {
public:
    BoosterOffer() : BaseOffer(OfferEnum::boosters_pack, 36) {}

    static const Vellicor::Bean::BeanTable& beanTable();

    void unlockedFirst() override;
    void cheat() override;
    // Lists the pack again at every start of the game scene, so it never runs out for a regular player.
    void refreshBoosterPack();

    static constexpr std::int64_t SECONDS = 999999;
};
