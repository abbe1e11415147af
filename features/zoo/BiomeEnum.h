#pragma once

#include <cstdint>

// The three biomes of the zoo.
enum class BiomeEnum : std::int32_t {
    SWAMP = 0,
    DESERT = 1,
    GRASS = 2,
};
