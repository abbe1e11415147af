#pragma once

#include <cstdint>

#include "features/zoo/BiomeEnum.h"

// One laboratory incubator. `targetTime` is UTC seconds since 1970 (64 bits in memory), 0 when empty.
struct IncubatorModel {
    std::int64_t targetTime = 0;
    bool hasEgg = false;
    int countOpened = 0;
    bool unlocked = false;
    BiomeEnum typeEgg = BiomeEnum::SWAMP;

    template <class V>
    void fields(V& v) {
        v("targetTime", targetTime);
        v("hasEgg", hasEgg);
        v("countOpened", countOpened);
        v("unlocked", unlocked);
        v("typeEgg", typeEgg);
    }
};
