#pragma once

#include <cstdint>

// The three branches of the last two worlds; levels up to 30 always count as science.
enum class BranchType : std::int32_t {
    science = 0,
    culture = 1,
    war = 2,
};
