#pragma once

#include <array>
#include <cstdint>

#include "features/offers/BaseOffer.h"

// The smart booster: a pack of the highest creature, offered when the play since the previous level
// reaches a wait that grows with the level (at once when half of it has already passed).
class SmartBoosterOffer final : public BaseOffer {
public:
    SmartBoosterOffer() : BaseOffer(OfferEnum::smart_booster, 12) {}

    static const Vellicor::Bean::BeanTable& beanTable();

    static constexpr int MIN_SECONDS = 45;
    static constexpr int MULTIPLIER = 45;
    static constexpr int MAX_SECONDS = 1800;
    static constexpr std::size_t LEVELS = 50;
    // The wait for level i: i x 45 seconds, at least 45 and at most 1800.
    static const std::array<int, LEVELS>& listTimeOfEvo();

    void cheat() override;
    // Looks at the timing again and always withdraws the offer after a world reset.
    bool check() override;

    void checkSmartBooster();
    // indexCreature: the level just reached for the first time, or -1 to look at the run's highest.
    void unlockCreature(int indexCreature);
    void tick();

    // Local second since 1970 at which to look again; 0 when not armed. Not saved.
    std::int64_t offerTimer = 0;
};
