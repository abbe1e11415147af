/*
 * Writes numbers, keys and strings into a buffer that is sized ahead of its content. Each writer
 * asks room() for space, fills it and then moves used_ past what it wrote. Text made only of plain
 * bytes is copied straight in between quotes; other text goes through escaped(), which builds the
 * whole quoted form first and then appends it.
 */
#include "platform/io/JsonTextWriter.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

namespace Engine::Json::detail {
namespace {

// The two-character escapes; other control characters become \u00xx.
char shortEscape(unsigned char c) {
    switch (c) {
        case '\b':
            return 'b';
        case '\t':
            return 't';
        case '\n':
            return 'n';
        case '\f':
            return 'f';
        case '\r':
            return 'r';
        case '"':
            return '"';
        case '\\':
            return '\\';
        default:
            return 0;
    }
}

void appendEscape(std::string& out, unsigned char c) {
    out += '\\';
    if (const char named = shortEscape(c)) {
        out += named;
        return;
    }
    constexpr std::string_view hex = "0123456789abcdef";
    out += "u00";
    out += hex[c >> 4];
    out += hex[c & 0xF];
}

// The quoted, escaped form of a string holding a byte that is not plain; nullopt for invalid UTF-8.
std::optional<std::string> quotedValidText(std::string_view text) {
    std::string out = "\"";
    std::size_t plain = 0;  // start of the bytes not yet copied
    for (std::size_t i = plainPrefix(text); i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (plainStringByte[c]) continue;
        if (c >= 0x80) {
            const std::size_t length = utf8SequenceLength(text, i);
            if (length == 0) return std::nullopt;
            // The loop's ++i takes the last step: a three-byte sequence at 5 sets i to 7 and
            // resumes at 8. plain stays put, so these bytes are copied with the run around them.
            i += length - 1;
            continue;
        }
        out.append(text, plain, i - plain);
        appendEscape(out, c);
        plain = i + 1;
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
    return out;
}

}  // namespace

void TextWriter::grow(std::size_t bytes) {
    // Doubling alone may not be enough: with 4096 bytes, 4000 used and 10000 wanted, the size
    // becomes 14000. Resizing can move the buffer, so pointers from an earlier room() must not be
    // kept.
    out_.resize(std::max(out_.size() * 2, used_ + bytes));
}

void TextWriter::number(double value) {
    char* first = room(numberRoom);
    // Measured from the buffer's start, so this is the new total, not a length to add.
    used_ = static_cast<std::size_t>(writeNumber(first, value) - out_.data());
}

void TextWriter::key(std::string_view name, bool first) {
    if (plainPrefix(name) < name.size()) {
        if (!first) put(',');
        escaped(name);
        put(':');
        return;
    }
    // Four covers comma, two quotes and colon; a first key uses three, hence the count in n.
    char* text = room(name.size() + 4);
    std::size_t n = 0;
    if (!first) text[n++] = ',';
    text[n++] = '"';
    std::memcpy(text + n, name.data(), name.size());
    n += name.size();
    text[n++] = '"';
    text[n++] = ':';
    used_ += n;
}

void TextWriter::string(std::string_view text) {
    if (plainPrefix(text) < text.size()) {
        escaped(text);
        return;
    }
    char* out = room(text.size() + 2);
    out[0] = '"';
    std::memcpy(out + 1, text.data(), text.size());
    out[text.size() + 1] = '"';
    used_ += text.size() + 2;
}

void TextWriter::escaped(std::string_view text) {
    if (const auto quoted = quotedValidText(text)) {
        put(*quoted);
        return;
    }
    // Invalid UTF-8 is rare enough to hand to the library, whose replacement rules the text must follow
    // exactly.
    put(nlohmann::ordered_json(std::string(text))
            .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace Engine::Json::detail
