#pragma once

#include <cstdint>

namespace GameData {

// What a storage operation does.
enum class TypeOperation : std::int32_t {
    LOAD = 0,
    SAVE = 1,
};

const char* toString(TypeOperation inType);

}  // namespace GameData
