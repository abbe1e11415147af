#pragma once

#include <cstdint>

// The nine alien kinds of the zoo.
enum class ZooCreatureEnum : std::int32_t {
    cat = 0,
    owlcat = 1,
    razavr = 2,
    unicorn = 3,
    fairydragon = 4,
    tukan = 5,
    firedog = 6,
    snail = 7,
    manta = 8,
};
