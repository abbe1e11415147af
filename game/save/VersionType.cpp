/*
 * Turns a dotted text into three numbers. The constructor splits at the dots and converts the
 * parts after the count is known to be right, so a misshapen text leaves all three at zero.
 */
#include "game/save/VersionType.h"

#include <array>
#include <charconv>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A whole number with optional blanks around it and an optional sign; anything else is 0.
int parsePart(std::string_view part) {
    while (!part.empty() && isBlank(part.front()))
        part.remove_prefix(1);
    while (!part.empty() && isBlank(part.back()))
        part.remove_suffix(1);
    // from_chars accepts a minus but not a plus.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Trailing characters and overflow also give 0: "3b" is 0, not 3.
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) return 0;
    return value;
}

}  // namespace

VersionType::VersionType(std::string_view inText) {
    if (inText.empty()) return;
    std::array<std::string_view, 3> parts;
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = inText.find('.', start);
        const std::string_view part = inText.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (count == parts.size()) return;  // more than three parts
        parts[count++] = part;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count != parts.size()) return;
    major = parsePart(parts[0]);
    minor = parsePart(parts[1]);
    patch = parsePart(parts[2]);
}
