#pragma once

#include <cstdint>

// Which offer; stored in saves. `NONE` marks the absence of an offer.
enum class OfferEnum : std::int32_t {
    NONE = 0,
    daily = 1,
    ascension_pack = 2,
    smart_booster = 3,
    era_unlock_offer = 4,
    weekend_pack = 5,
    promo = 6,
    boosters_pack = 7,
    starter_pack = 8,
    coins_pack = 9,
};
