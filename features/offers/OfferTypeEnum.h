#pragma once

#include <cstdint>

// The group of an offer.
enum class OfferTypeEnum : std::int32_t {
    any = 0,
    group1 = 1,
    group2 = 2,
    group3 = 3,
    group4 = 4,
    group5 = 5,
    group6 = 6,
    group7 = 7,
};
