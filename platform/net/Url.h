#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Url {
public:
    // Percent-encodes every byte but the unreserved characters A-Z a-z 0-9 - . _ ~, so that a value can
    // sit in a path segment or a query without changing the address's structure.
    static std::string encodeComponent(std::string_view text);
};

}  // namespace Engine
