#pragma once

#include <cstdint>

// The state of a seasonal event; saved.
enum class EventStatus : std::int32_t {
    nonactive = 0,
    active = 1,
    completed = 2,
};
