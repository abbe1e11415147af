#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "game/board/BoardGeometry.h"

namespace Vellicor::Models {

class PersistentData;

// Makes a record read from outside safe to use: indices and enumerations into their ranges, the board
// capacity within a world row, fixed arrays at their sizes, lists and texts bounded. Fields at their
// defaults stay as they are, so a fresh record passes unchanged. Returns what it changed.
class PersistentDataNormaliser {
public:
    static constexpr int LEVELS = BoardGeometry::TEMPLATES;
    static constexpr int MAX_LEVEL = BoardGeometry::TOP_LEVEL;
    static constexpr int WORLDS = BoardGeometry::WORLDS;
    static constexpr int SLOTS = BoardGeometry::SLOTS;
    static constexpr int MAX_STACK = 100000;
    static constexpr std::size_t MAX_ZOO_CREATURES = 256;
    static constexpr std::size_t MAX_ITEMS = 256;
    static constexpr std::size_t MAX_SKINS = 128;
    static constexpr std::size_t MAX_OFFERS = 64;
    static constexpr std::size_t MAX_REWARDS = 16;
    static constexpr std::size_t MAX_EVENTS = 16;
    static constexpr std::size_t MAX_EVENT_DAYS = 100;
    static constexpr std::size_t MAX_VERSION_TEXT = 32;
    static constexpr std::size_t MAX_SHORT_TEXT = 64;
    static constexpr std::size_t MAX_TEXT = 256;
    // 9999-12-31 23:59:59 UTC, the last second a saved time may name.
    static constexpr std::int64_t MAX_UNIX_SECONDS = 253'402'300'799;
    static constexpr std::int64_t MAX_TICKS = 621'355'968'000'000'000 + MAX_UNIX_SECONDS * 10'000'000;

    static std::vector<std::string> normalise(PersistentData& inData);
};

}  // namespace Vellicor::Models
