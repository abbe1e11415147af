#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Character-wise editing of UTF-8 text for input fields: a character is one code point (a lead byte
// and its continuation bytes). Malformed bytes still group into characters of at most four bytes, so
// malformed text never loops or reads past the end.
class Utf8 {
public:
    static std::size_t length(std::string_view text);
    // The byte offset of character `index`; the text's size when index is at or past the end.
    static std::size_t byteOffset(std::string_view text, std::size_t index);
    static std::string truncate(std::string_view text, std::size_t maxCharacters);
    static std::vector<std::string> characters(std::string_view text);
};

}  // namespace Engine
