/*
 * Splits UTF-8 text into characters by walking from one lead byte to the next. Each function steps
 * by characterSize, which is at least 1, so the walks end on malformed text too.
 */
#include "platform/ui/Utf8.h"

namespace Engine {
namespace {

bool isContinuation(char c) {
    // Continuation bytes have the top bits 10.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length in bytes of the character that starts at `at`.
std::size_t characterSize(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    // For the bytes C3 A9 this gives 2. A stray continuation byte at `at` is taken as the start of
    // a character.
    while (end < text.size() && isContinuation(text[end]) && end - at < 4)
        ++end;
    return end - at;
}

}  // namespace

std::size_t Utf8::length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += characterSize(text, at))
        ++count;
    return count;
}

std::size_t Utf8::byteOffset(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < index && at < text.size(); ++i)
        at += characterSize(text, at);
    return at;
}

std::string Utf8::truncate(std::string_view text, std::size_t maxCharacters) {
    // Cuts between characters: "aé!" cut to 2 keeps 3 bytes.
    return std::string(text.substr(0, byteOffset(text, maxCharacters)));
}

std::vector<std::string> Utf8::characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = characterSize(text, at);
        out.emplace_back(text.substr(at, size));
        at += size;
    }
    return out;
}

}  // namespace Engine
