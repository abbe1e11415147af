#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/offers/OfferEnum.h"
#include "features/offers/OfferTypeEnum.h"
#include "features/rewards/RewardModel.h"

// One offer. In the saved list `timeLeft` is the absolute expiry in UTC seconds since 1970, held in 64
// bits so that it cannot wrap; the saved number is the same either way.
struct OfferModel {
    OfferEnum name = OfferEnum::NONE;
    OfferTypeEnum type = OfferTypeEnum::any;
    std::int64_t timeLeft = 0;
    int costInGems = 0;
    std::string bundle;
    bool isCostInGems = false;
    std::vector<RewardModel> rewards;
    bool once = false;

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
