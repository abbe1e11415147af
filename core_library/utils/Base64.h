#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace com::tamblix::utils {

// Standard Base64 with padding.
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // Nullopt when the text is not Base64; white space around it is ignored.
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace com::tamblix::utils
