#pragma once

#include <cstdint>

namespace Vellicor::Models {

// Which storage a loaded copy came from.
enum class SocialTag : std::int32_t {
    none = 0,
    state = 1,
    tempState = 2,
    fb_server = 3,
    gps_server = 4,
};

}  // namespace Vellicor::Models
