#pragma once

#include <cstdint>
#include <string_view>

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

// The value's name as analytics reports it ("starter_pack"); "UNKNOWN" for a value outside the list.
constexpr std::string_view offerEnumName(OfferEnum inName) {
    switch (inName) {
        case OfferEnum::NONE:
            return "NONE";
        case OfferEnum::daily:
            return "daily";
        case OfferEnum::ascension_pack:
            return "ascension_pack";
        case OfferEnum::smart_booster:
            return "smart_booster";
        case OfferEnum::era_unlock_offer:
            return "era_unlock_offer";
        case OfferEnum::weekend_pack:
            return "weekend_pack";
        case OfferEnum::promo:
            return "promo";
        case OfferEnum::boosters_pack:
            return "boosters_pack";
        case OfferEnum::starter_pack:
            return "starter_pack";
        case OfferEnum::coins_pack:
            return "coins_pack";
    }
    return "UNKNOWN";
}
