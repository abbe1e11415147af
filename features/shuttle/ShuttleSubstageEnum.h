#pragma once

#include <cstdint>
#include <string_view>

// The substage a shuttle stage is in. There is no 0: a new cursor holds 0 until the repair after
// loading places it.
enum class ShuttleSubstageEnum : std::int32_t {
    none = 1,
    construction = 2,
    completed = 3,
};

// The kind's name, for debug texts.
constexpr std::string_view substageName(ShuttleSubstageEnum inKind) {
    switch (inKind) {
        case ShuttleSubstageEnum::none:
            return "none";
        case ShuttleSubstageEnum::construction:
            return "construction";
        case ShuttleSubstageEnum::completed:
            return "completed";
    }
    return "0";
}
