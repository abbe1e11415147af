#pragma once

#include <string_view>

namespace Engine {

// The sorting layers of 2D renderers, back to front.
class SortingLayers {
public:
    // Draw rank of a layer; an unknown name logs a warning once and draws as "Default".
    static int rank(std::string_view name);
    static bool exists(std::string_view name);
};

}  // namespace Engine
