#pragma once

#include <cstdint>

// What is on screen: the merge board or the zoo.
enum class GameMode : std::int32_t {
    normal = 0,
    zoo = 1,
};
