#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json::detail {

// A JSON text parsed into one flat list of values in text order, instead of a tree. A container is
// followed by its members (an object's as key, value, key, value, ...) and records where it ends, so a
// reader jumps over any value in one step. Strings point into the text, or into the tape's own buffer
// when they had escapes; the text must outlive the tape.
//
// The parser accepts and refuses exactly what the DOM parser does, with the depth limit of a read on
// top: strict JSON, an optional UTF-8 byte order mark, and a zero byte after the value ending the text.
// Texts of 4 GiB and more are refused.
class Tape {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Unsigned, Signed, Float, String, Array, Object };

    // Nullopt, with the reason in `error` when given, for a text a read refuses as a whole.
    static std::optional<Tape> parse(std::string_view text, std::string* error);

    // Values are addressed by their index; the whole text's value is at 0.
    Kind kind(std::size_t at) const { return tokens_[at].kind; }
    bool boolean(std::size_t at) const { return tokens_[at].flag; }
    std::uint64_t unsignedNumber(std::size_t at) const { return tokens_[at].data; }
    std::int64_t signedNumber(std::size_t at) const { return static_cast<std::int64_t>(tokens_[at].data); }
    double floatNumber(std::size_t at) const { return std::bit_cast<double>(tokens_[at].data); }
    // Any number as a double, as the DOM converts it.
    double number(std::size_t at) const;
    std::string_view string(std::size_t at) const {
        const Token& t = tokens_[at];
        return (t.flag ? std::string_view(decoded_) : text_).substr(t.data, t.size);
    }
    // Elements of an array, members of an object.
    std::size_t count(std::size_t at) const { return tokens_[at].size; }
    // The index after the value at `at` and everything in it.
    std::size_t next(std::size_t at) const {
        const Token& t = tokens_[at];
        return t.kind == Kind::Array || t.kind == Kind::Object ? t.data : at + 1;
    }

    // "null", "boolean", "number", "string", "array" or "object", as the DOM names them.
    std::string_view typeName(std::size_t at) const;
    // A number as the DOM would print it.
    std::string numberText(std::size_t at) const;

private:
    class Parser;

    struct Token {
        Kind kind = Kind::Null;
        bool flag = false;       // Boolean: its value; String: held in decoded_
        std::uint32_t size = 0;  // String: bytes; Array, Object: elements or members
        std::uint64_t data = 0;  // String: offset; Array, Object: next(); numbers: their bits
    };

    explicit Tape(std::string_view text) : text_(text) {}

    std::string_view text_;
    std::string decoded_;
    std::vector<Token> tokens_;
};

}  // namespace Engine::Json::detail
