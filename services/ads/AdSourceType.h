#pragma once

#include <cstdint>

// Where a video came from, or would have.
enum class AdSourceType : std::int32_t { none = 0, adMob = 1, networkAd = 2, ironSource = 3, fbAd = 4 };
