#pragma once

#include <cstdint>

// The substage a shuttle stage is in. There is no 0: a new cursor holds 0 until the repair after
// loading places it.
enum class ShuttleSubstageEnum : std::int32_t {
    none = 1,
    construction = 2,
    completed = 3,
};
