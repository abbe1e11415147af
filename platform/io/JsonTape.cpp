/*
 * Checks a JSON text in one pass and records it as a flat list of tokens in text order, with the
 * root value at index 0. Parsing goes from document through value, which hands containers to
 * container and member, and these call value again for each nested value. The parser steps share
 * one cursor, pos_, and append to the tape being built. A step that fails sets the error text and
 * returns false, each caller passes that false up at once, and the half-built tape is dropped. The
 * accessors at the end turn a finished token back into a number, a type name or a number's text.
 */
#include "platform/io/JsonTape.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "platform/io/JsonRecord.h"

namespace Engine::Json::detail {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for anything that is not a hex digit, which hex4 relies on to reject the escape.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Encodes one code point in one to four bytes: U+00E9 becomes C3 A9 and U+1F600 becomes F0 9F 98
// 80. The code must not be a surrogate or lie above U+10FFFF, as nothing is checked here;
// unicodeEscape rules both out before calling.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The power of ten of a number's leading digit ("123.4" -> 2, "0.05e3" -> 1): tells an overflow from an
// underflow when a number does not fit a double. The exponent saturates far beyond any double's.
long leadingExponent(std::string_view number) {
    constexpr long cap = 1'000'000'000;
    // Positions count digits and leave out the sign and the dot, so point is the number of digits
    // before the dot.
    long digits = 0;
    long point = -1;
    long firstNonZero = -1;
    std::size_t i = number[0] == '-' ? 1 : 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            point = digits;
            continue;
        }
        if (number[i] != '0' && firstNonZero < 0) firstNonZero = digits;
        ++digits;
    }
    if (point < 0) point = digits;
    // A mantissa of zeros has no leading digit. The very low result keeps a text such as "0e999"
    // from ever counting as an overflow.
    if (firstNonZero < 0) return -cap;
    long exponent = 0;
    bool negative = false;
    if (i < number.size()) {
        ++i;
        if (number[i] == '+' || number[i] == '-') negative = number[i++] == '-';
        for (; i < number.size(); ++i)
            exponent = std::min(cap, exponent * 10 + (number[i] - '0'));
    }
    // For "0.05e3" point is 1, firstNonZero is 2 and exponent is 3, so the result is 1 - 2 - 1 + 3
    // = 1.
    return point - firstNonZero - 1 + (negative ? -exponent : exponent);
}

}  // namespace

// Recursive descent over the text; the depth limit bounds the recursion.
class Tape::Parser {
public:
    Parser(std::string_view text, Tape& tape) : text_(text), tape_(tape) {}

    // Accepts one value with optional white space around it. A leading byte 0xEF must begin a
    // complete byte order mark, which is stepped over; no JSON value can start with that byte.
    bool document() {
        if (!text_.empty() && static_cast<unsigned char>(text_[0]) == 0xEF) {
            if (!text_.starts_with("\xEF\xBB\xBF")) return fail("invalid byte order mark");
            pos_ = 3;
        }
        skipSpace();
        if (!value(0)) return false;
        skipSpace();
        if (pos_ == text_.size()) return true;
        if (text_[pos_] != '\0') return fail("unexpected text after the value");
        // A zero byte ends the text for the parser, but the depth check has always covered every byte.
        if (deeperThan(text_.substr(pos_), maxDepth)) return tooDeep();
        return true;
    }

    // Empty until fail or tooDeep sets it; Tape::parse moves it out to the caller.
    std::string error;

private:
    // The end of the text reads as a zero byte, which no value contains.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void skipSpace() {
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            // The first comparison settles nearly every byte that ends a run of spaces. Other
            // control characters also stop the loop, so the next step rejects them.
            if (c > ' ' || (c != ' ' && c != '\t' && c != '\n' && c != '\r')) return;
            ++pos_;
        }
    }

    // Reports the current pos_, so a caller that has already stepped past the offending byte must
    // step back first. The false it returns lets callers write "return fail(...)".
    bool fail(std::string_view what) {
        error = fmt::format("parse error at byte {}: {}", pos_, what);
        return false;
    }

    bool tooDeep() {
        error = fmt::format("nested deeper than {} levels", maxDepth);
        return false;
    }

    // Returns the index of the new token, not a reference, because later pushes may move the
    // tokens in memory.
    std::size_t push(Kind kind, bool flag = false, std::uint32_t size = 0, std::uint64_t data = 0) {
        tape_.tokens_.push_back({kind, flag, size, data});
        return tape_.tokens_.size() - 1;
    }

    // depth is the number of containers around this value: 0 for the root, one more inside each
    // object or array.
    bool value(std::size_t depth) {
        switch (peek()) {
            case '{':
                return container(depth + 1, Kind::Object, '}');
            case '[':
                return container(depth + 1, Kind::Array, ']');
            case '"':
                return string();
            case 't':
                return literal("true", Kind::Boolean, true);
            case 'f':
                return literal("false", Kind::Boolean, false);
            case 'n':
                return literal("null", Kind::Null, false);
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                return number();
            case '\0':
                return fail("unexpected end of the text");
            default:
                return fail("expected a value");
        }
    }

    bool literal(std::string_view word, Kind kind, bool flag) {
        // substr stops at the end of the text, so a cut-off "tru" compares unequal instead of
        // reading past the end. Letters after the word, as in "truex", are left for the caller to
        // reject.
        if (text_.substr(pos_, word.size()) != word) return fail("invalid literal");
        pos_ += word.size();
        push(kind, flag);
        return true;
    }

    bool container(std::size_t depth, Kind kind, char close) {
        // The outermost container has depth 1, so maxDepth nested levels pass and the next one is
        // refused, the same limit that deeperThan applies.
        if (depth > maxDepth) return tooDeep();
        // The container's token goes in before its members so that it precedes them on the tape.
        // Its size and data are filled in once the closing bracket has been read.
        const std::size_t at = push(kind);
        ++pos_;
        skipSpace();
        std::uint32_t count = 0;
        if (peek() == close) {
            ++pos_;
        } else {
            while (true) {
                if (!member(depth, kind)) return false;
                ++count;
                skipSpace();
                const char c = peek();
                ++pos_;
                if (c == close) break;
                if (c != ',') {
                    // Steps back so that the error names the byte found in place of the comma or
                    // bracket.
                    --pos_;
                    return fail(kind == Kind::Object ? "expected ',' or '}'" : "expected ',' or ']'");
                }
                // After a comma the loop always demands another member, so "[1,]" fails at the
                // bracket with "expected a value".
                skipSpace();
            }
        }
        // size counts members, a key and its value being one, and data is the index just past the
        // last token inside, which lets a reader jump over the container. For "[1,[2]]" the inner
        // array, token 2, gets size 1 and data 4, and the outer one, token 0, gets size 2 and data
        // 4.
        tape_.tokens_[at].size = count;
        tape_.tokens_[at].data = tape_.tokens_.size();
        return true;
    }

    // An object member puts a String token for the key directly before the tokens of its value.
    // Repeated keys are not detected here: each occurrence is pushed.
    bool member(std::size_t depth, Kind kind) {
        if (kind == Kind::Object) {
            if (peek() != '"') return fail("expected a key");
            if (!string()) return false;
            skipSpace();
            if (peek() != ':') return fail("expected ':'");
            ++pos_;
            skipSpace();
        }
        return value(depth);
    }

    // A string without escapes is not copied: its token has a false flag and holds the offset and
    // length of its bytes in the text. At the first backslash escapedString takes over from the
    // same start.
    bool string() {
        const std::size_t start = ++pos_;
        while (pos_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (plainStringByte[c]) {
                ++pos_;
            } else if (c == '"') {
                push(Kind::String, false, static_cast<std::uint32_t>(pos_ - start), start);
                ++pos_;
                return true;
            } else if (c == '\\') {
                return escapedString(start);
            } else if (!plainByte(c)) {
                return false;
            }
        }
        return fail("unterminated string");
    }

    // Steps over one unescaped character of a string, checking it.
    bool plainByte(unsigned char c) {
        if (c < 0x20) return fail("control character in a string");
        if (c < 0x80) {
            ++pos_;
            return true;
        }
        // Stepping over the whole sequence at once keeps pos_ on character boundaries, and an
        // ill-formed sequence is reported at its first byte.
        const std::size_t length = utf8SequenceLength(text_, pos_);
        if (length == 0) return fail("invalid UTF-8 in a string");
        pos_ += length;
        return true;
    }

    // Builds the decoded string at the end of decoded_, which all escaped strings of the tape
    // share. The true flag says that the token's offset counts from the start of that buffer and
    // not of the text.
    bool escapedString(std::size_t start) {
        std::string& out = tape_.decoded_;
        const std::size_t offset = out.size();
        // Copies the plain bytes that string() had already checked before it met the backslash.
        out.append(text_, start, pos_ - start);
        while (pos_ < text_.size()) {
            const std::size_t from = pos_;
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                push(Kind::String, true, static_cast<std::uint32_t>(out.size() - offset), offset);
                ++pos_;
                return true;
            }
            if (c == '\\') {
                if (!escape(out)) return false;
                continue;
            }
            if (!plainByte(c)) return false;
            out.append(text_, from, pos_ - from);
        }
        return fail("unterminated string");
    }

    bool escape(std::string& out) {
        ++pos_;
        const char c = peek();
        ++pos_;
        switch (c) {
            case '"':
                out += '"';
                return true;
            case '\\':
                out += '\\';
                return true;
            case '/':
                out += '/';
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return unicodeEscape(out);
            default:
                // Puts pos_ back on the character after the backslash, so the error points at it.
                --pos_;
                return fail("invalid escape in a string");
        }
    }

    // Four hex digits after "\u"; -1 when they are not.
    long hex4() {
        // On failure pos_ stays at the first of the four places, and the caller's error reports
        // that byte.
        if (pos_ + 4 > text_.size()) return -1;
        long code = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const int digit = hexDigit(text_[pos_ + i]);
            if (digit < 0) return -1;
            code = code * 16 + digit;
        }
        pos_ += 4;
        return code;
    }

    bool unicodeEscape(std::string& out) {
        const long first = hex4();
        if (first < 0) return fail("\\u needs four hex digits");
        if (first >= 0xDC00 && first <= 0xDFFF) return fail("low surrogate without a high one");
        if (first < 0xD800 || first > 0xDBFF) {
            appendUtf8(out, static_cast<std::uint32_t>(first));
            return true;
        }
        if (!text_.substr(pos_).starts_with("\\u")) return fail("high surrogate without a low one");
        pos_ += 2;
        const long second = hex4();
        // A failed hex4 returns -1, which is below 0xDC00, so bad digits are caught by the same
        // test.
        if (second < 0xDC00 || second > 0xDFFF) return fail("high surrogate without a low one");
        appendUtf8(out, static_cast<std::uint32_t>(0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00)));
        return true;
    }

    bool digits() {
        if (!isDigit(peek())) return fail("expected a digit");
        while (isDigit(peek()))
            ++pos_;
        return true;
    }

    // Checks the JSON number grammar by hand and sums up the integer digits on the way. The result
    // is Unsigned, Signed or Float depending on the spelling and the size: "1" is Unsigned, "-1"
    // is Signed and "1.0" is Float.
    bool number() {
        const std::size_t start = pos_;
        const bool negative = peek() == '-';
        if (negative) ++pos_;
        if (!isDigit(peek())) return fail("expected a digit");
        // Integers that fit 64 bits stay exact, as in the DOM; the others are read as doubles.
        constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t magnitude = 0;
        bool fits = true;
        // Nothing may follow a leading zero but a fraction or an exponent. In "01" the number ends
        // after the zero and the caller rejects the "1".
        if (peek() == '0') {
            ++pos_;
        } else {
            for (; isDigit(peek()); ++pos_) {
                const auto digit = static_cast<std::uint64_t>(text_[pos_] - '0');
                // Tests before multiplying whether the next digit still fits: 18446744073709551615
                // passes and 18446744073709551616 does not. Once false, fits stays false, and the
                // wrapped magnitude is no longer used.
                fits = fits && (magnitude < most / 10 || (magnitude == most / 10 && digit <= most % 10));
                magnitude = magnitude * 10 + digit;
            }
        }
        bool integral = true;
        if (peek() == '.') {
            ++pos_;
            integral = false;
            if (!digits()) return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            integral = false;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!digits()) return false;
        }
        if (integral && fits && !negative) {
            push(Kind::Unsigned, false, 0, magnitude);
            return true;
        }
        // The limit is 2^63, the magnitude of the lowest 64-bit signed value. Negating in unsigned
        // arithmetic gives the two's complement bits without signed overflow, even for that value.
        if (integral && fits && magnitude <= std::uint64_t{1} << 63) {
            push(Kind::Signed, false, 0, 0 - magnitude);
            return true;
        }
        return floating(text_.substr(start, pos_ - start));
    }

    // number() has already checked the grammar, so the one failure left to handle is a value out
    // of a double's range. from_chars reports too large and too small alike, and leadingExponent
    // tells them apart: "1e400" is refused, while "-1e-400" becomes -0.0.
    bool floating(std::string_view text) {
        double d = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), d);
        if (result.ec == std::errc::result_out_of_range) {
            if (leadingExponent(text) > 0) {
                // Moves back to the number's first byte, so the error points at its start.
                pos_ -= text.size();
                return fail(fmt::format("number overflow: {}", text));
            }
            d = text[0] == '-' ? -0.0 : 0.0;
        }
        push(Kind::Float, false, 0, std::bit_cast<std::uint64_t>(d));
        return true;
    }

    std::string_view text_;
    Tape& tape_;
    std::size_t pos_ = 0;
};

std::optional<Tape> Tape::parse(std::string_view text, std::string* error) {
    // Token sizes are 32 bits wide. Decoding an escape never makes a string longer, so this one
    // limit also covers every length and member count cast or counted in the parser.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        if (error) *error = fmt::format("a text of {} bytes is too long", text.size());
        return std::nullopt;
    }
    Tape tape(text);
    // About one value in every five bytes of a typical record.
    tape.tokens_.reserve(text.size() / 4 + 8);
    Parser parser(text, tape);
    if (!parser.document()) {
        // error may be null when the caller wants no reason, as in isValid.
        if (error) *error = std::move(parser.error);
        return std::nullopt;
    }
    return tape;
}

// The token must be a number, because every other kind falls to the default and has its data read
// as a double. Integers beyond 2^53 may be rounded.
double Tape::number(std::size_t at) const {
    switch (kind(at)) {
        case Kind::Unsigned:
            return static_cast<double>(unsignedNumber(at));
        case Kind::Signed:
            return static_cast<double>(signedNumber(at));
        default:
            return floatNumber(at);
    }
}

// These are the names nlohmann::json gives its types, so reports read the same on the streamed
// path and the tree path. The three number kinds share one name.
std::string_view Tape::typeName(std::size_t at) const {
    switch (kind(at)) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return "boolean";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
        default:
            return "number";
    }
}

// Integers keep all their digits here, which going through number() could lose.
std::string Tape::numberText(std::size_t at) const {
    switch (kind(at)) {
        case Kind::Unsigned:
            return std::to_string(unsignedNumber(at));
        case Kind::Signed:
            return std::to_string(signedNumber(at));
        default: {
            std::array<char, numberRoom> text;
            // writeNumber returns the end of the text and the string is built from the two
            // pointers, so no terminating zero is needed.
            return {text.data(), writeNumber(text.data(), floatNumber(at))};
        }
    }
}

}  // namespace Engine::Json::detail
