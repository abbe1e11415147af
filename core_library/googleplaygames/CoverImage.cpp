/*
 * Builds a PNG of zero pixels without a compression library. blankPng writes the signature and
 * then the header, image data and end chunks through putChunk, which adds length and checksum;
 * storedZlib wraps the pixel rows in the zlib format that PNG requires.
 */
#include "core_library/googleplaygames/CoverImage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace com::tamblix::googleplaygames {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t crc32(const Bytes& bytes, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // The mask 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Empty input gives 1. The single byte 5 gives a = 6 and b = 6, so 0x00060006.
std::uint32_t adler32(const Bytes& bytes) {
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void putBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putChunk(Bytes& out, std::string_view type, const Bytes& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t crcFrom = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // A PNG chunk's CRC covers its type and data but not its length.
    Bytes covered(out.begin() + static_cast<std::ptrdiff_t>(crcFrom), out.end());
    putBigEndian(out, crc32(covered, 0));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes storedZlib(const Bytes& raw) {
    // The largest length that a stored block's 16-bit field can hold.
    constexpr std::size_t maxBlock = 65535;
    Bytes out = {0x78, 0x01};
    std::size_t at = 0;
    // Runs at least once, so empty input still yields a final block. 70000 bytes give a block of
    // 65535 and a final one of 4465.
    do {
        const std::size_t length = std::min(maxBlock, raw.size() - at);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        // Deflate wants the length low byte first, followed by its complement, whereas the closing
        // Adler checksum is big-endian.
        const auto len = static_cast<std::uint16_t>(length);
        const auto nlen = static_cast<std::uint16_t>(~len);
        out.insert(out.end(), {static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
                               static_cast<std::uint8_t>(nlen), static_cast<std::uint8_t>(nlen >> 8)});
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    putBigEndian(out, adler32(raw));
    return out;
}

}  // namespace

std::vector<std::uint8_t> CoverImage::blankPng(std::uint32_t inWidth, std::uint32_t inHeight) {
    constexpr std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::uint8_t rgba = 6;
    constexpr std::uint32_t bytesPerPixel = 4;
    Bytes png(signature.begin(), signature.end());

    Bytes header;
    putBigEndian(header, inWidth);
    putBigEndian(header, inHeight);
    header.insert(header.end(), {8, rgba, 0, 0, 0});  // depth, colour type, compression, filter, interlace
    putChunk(png, "IHDR", header);

    // Each row: filter type 0, then its pixels, all zero.
    const Bytes raw(static_cast<std::size_t>(inHeight) * (1 + inWidth * bytesPerPixel), 0);
    // A 32 by 32 image has 32 * (1 + 128) = 4128 raw bytes, which fit one block; the stream adds 2
    // + 5 + 4 bytes, making 4139.
    putChunk(png, "IDAT", storedZlib(raw));
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace com::tamblix::googleplaygames
