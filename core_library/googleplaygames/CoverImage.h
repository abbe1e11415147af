#pragma once

#include <cstdint>
#include <vector>

namespace com::tamblix::googleplaygames {

// The cover picture of a saved game: the PNG encoding of a new, undrawn image (every pixel transparent
// black), stored uncompressed since it is tiny.
class CoverImage {
public:
    static std::vector<std::uint8_t> blankPng(std::uint32_t inWidth, std::uint32_t inHeight);
};

}  // namespace com::tamblix::googleplaygames
