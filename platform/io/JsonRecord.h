#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// What the JSON writers and readers share: the record concept, the supported containers, where a value
// sits in a record and what a read could not use. Included through "platform/io/Json.h".
namespace Engine::Json {

// Texts nested deeper than this are refused before anything is read from them.
inline constexpr std::size_t maxDepth = 64;

// What a read could not use. `error` is set when the text was refused as a whole.
struct ReadReport {
    std::string error;
    std::vector<std::string> skipped;  // "field path: reason"

    bool clean() const { return error.empty() && skipped.empty(); }
};

namespace detail {

struct FieldProbe {
    template <class M>
    void operator()(std::string_view, M&) {}
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, FieldProbe& p) {
    t.fields(p);
};

template <class T>
struct IsVector : std::false_type {};
template <class X, class A>
struct IsVector<std::vector<X, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class X, std::size_t N>
struct IsArray<std::array<X, N>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class X, class C, class A>
struct IsStringMap<std::map<std::string, X, C, A>> : std::true_type {};

template <class T>
inline constexpr bool unsupported = false;

// Where a value sits in the record ("items[2].count"); built as a chain on the stack and turned into
// text only when something is skipped.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;

    Path child(std::string_view name) const { return {this, name, 0, false}; }
    Path element(std::size_t i) const { return {this, {}, i, true}; }
    std::string text() const;
};

class Skips {
public:
    explicit Skips(ReadReport* report) : report_(report) {}
    void add(const Path& path, std::string reason) const;
    // `got` is the JSON type name of the value found ("string", "null", ...).
    void wrongType(const Path& path, std::string_view expected, std::string_view got) const;

private:
    ReadReport* report_;
};

// Non-finite values saturate (NaN becomes 0); a float keeps its shortest decimal form.
double writableFloat(float value);
double writableDouble(double value);
// The nearest finite float or double to a JSON number.
float readableFloat(double value);
double readableDouble(double value);

// The integral range checks of a read, on the three kinds of JSON number. An integral double fits when
// it is in [-2^digits, 2^digits) for signed types, [0, 2^digits) otherwise; both bounds are exact.
template <class I>
bool fitsInteger(std::uint64_t n, I& out) {
    if (n > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
    out = static_cast<I>(n);
    return true;
}

template <class I>
bool fitsInteger(std::int64_t n, I& out) {
    if constexpr (std::is_signed_v<I>) {
        if (n < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            n > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
            return false;
    } else {
        if (n < 0 ||
            static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
            return false;
    }
    out = static_cast<I>(n);
    return true;
}

template <class I>
bool fitsInteger(double d, I& out) {
    const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);
    const double low = std::is_signed_v<I> ? -limit : 0.0;
    if (!(d >= low && d < limit)) return false;
    out = static_cast<I>(d);
    return true;
}

// Writes the JSON text of a finite double exactly as the DOM writer prints it ("0.1", "1.0", "1e+19")
// at `first`, which has room for numberRoom bytes; returns the end of the text.
inline constexpr std::size_t numberRoom = 64;
char* writeNumber(char* first, double value);

// Counts brackets outside strings; works on any text, valid or not.
bool deeperThan(std::string_view text, std::size_t limit);

// Bytes that stand for themselves inside a JSON string: printable ASCII but the quote and the backslash.
inline constexpr auto plainStringByte = [] {
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x80; ++c)
        table[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return table;
}();

// The length of the run of plain bytes `text` starts with; eight bytes at a time, strings being mostly
// plain.
inline std::size_t plainPrefix(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto hasZero = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        const std::uint64_t special = (word & highs) | hasZero(word & ~(ones * 0x1F)) |
                                      hasZero(word ^ (ones * '"')) | hasZero(word ^ (ones * '\\'));
        if (special != 0) break;
    }
    while (i < text.size() && plainStringByte[static_cast<unsigned char>(text[i])])
        ++i;
    return i;
}

// The length of the well-formed UTF-8 sequence that starts at `at` (a byte of 0x80 or more), or 0 when
// there is none: no overlong forms, no surrogates, nothing above U+10FFFF.
inline std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const auto tail = [&](std::size_t i) { return (byte(i) & 0xC0u) == 0x80u; };
    const unsigned lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) return tail(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned second = byte(1);
        const bool ok = lead == 0xE0   ? second >= 0xA0 && second <= 0xBF
                        : lead == 0xED ? second >= 0x80 && second <= 0x9F
                                       : tail(1);
        return ok && tail(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned second = byte(1);
        const bool ok = lead == 0xF0   ? second >= 0x90 && second <= 0xBF
                        : lead == 0xF4 ? second >= 0x80 && second <= 0x8F
                                       : tail(1);
        return ok && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

}  // namespace detail
}  // namespace Engine::Json
