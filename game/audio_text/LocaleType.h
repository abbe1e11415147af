#pragma once

#include <cstdint>

// The nine languages of the texts, saved as the player's choice.
enum class LocaleType : std::int32_t {
    EN = 0,
    RU = 1,
    DE = 2,
    FR = 3,
    PT = 4,
    JA = 5,
    CN = 6,
    KR = 7,
    ES = 8,
};
