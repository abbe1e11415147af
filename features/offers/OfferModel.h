#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/offers/OfferEnum.h"
#include "features/offers/OfferTypeEnum.h"
#include "features/rewards/RewardModel.h"

// One offer. In the static table `timeLeft` is how long the offer stays on sale, in seconds; in the saved
// list it is the absolute expiry in UTC seconds since 1970, held in 64 bits so that it cannot wrap (the
// saved number is the same either way).
struct OfferModel {
    OfferEnum name = OfferEnum::NONE;
    OfferTypeEnum type = OfferTypeEnum::any;
    std::int64_t timeLeft = 0;
    int costInGems = 0;
    std::string bundle;
    bool isCostInGems = false;
    std::vector<RewardModel> rewards;
    bool once = false;

    // Every offer the game can make. The weekday entries are templates: the daily pack takes its gem
    // price and rewards from the entry of the current weekday and the rest from
    // EPIC_CREATURES_PACK_DAILY_OFFER.
    static const OfferModel STARTER_PACK;
    static const OfferModel SMART_BOOSTER;
    static const OfferModel ERA_UNLOCK_OFFER;
    static const OfferModel EPIC_CREATURES_PACK_DAILY_OFFER;
    static const OfferModel EPIC_CREATURES_PACK_DAILY_OFFER_MONDAY;
    static const OfferModel EPIC_CREATURES_PACK_DAILY_OFFER_TUESDAY;
    static const OfferModel EPIC_CREATURES_PACK_DAILY_OFFER_WEDNESDAY;
    static const OfferModel EPIC_CREATURES_PACK_DAILY_OFFER_THURSDAY;
    static const OfferModel EPIC_CREATURES_PACK_DAILY_OFFER_FRIDAY;
    static const OfferModel EPIC_CREATURES_PACK_DAILY_OFFER_SUTURDAY;
    static const OfferModel EPIC_CREATURES_PACK_DAILY_OFFER_SUNDAY;
    static const OfferModel WEEKEND_PACK;
    static const OfferModel BOOSTER_PACK;
    static const OfferModel COINS_PACK;
    static const OfferModel NONE;

    bool isNone() const { return name == OfferEnum::NONE; }

    // Copies name, type and time only.
    void copyFrom(const OfferModel& inOther) {
        name = inOther.name;
        type = inOther.type;
        timeLeft = inOther.timeLeft;
    }

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("type", type);
        v("timeLeft", timeLeft);
        v("costInGems", costInGems);
        v("bundle", bundle);
        v("isCostInGems", isCostInGems);
        v("rewards", rewards);
        v("once", once);
    }
};
