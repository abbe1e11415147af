#pragma once

#include <cstdint>
#include <string_view>

// The offerwall placements; a placement's name is the one the ad mediation knows.
enum class OfferWallEnum : std::int32_t { DefaultOfferWall = 0 };

// "DefaultOfferWall".
std::string_view toString(OfferWallEnum inPlacement);
