#include "game/audio_text/LocMiniWidget.h"

#include <cstdint>

#include "game/audio_text/Localizator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"

namespace {

// One decoded character; `size` 0 marks a byte that does not start a well-formed sequence.
struct Decoded {
    char32_t code = 0;
    std::size_t size = 0;
};

bool continuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// Only the two- and one-byte forms matter for case mapping below U+0800; longer sequences are copied.
Decoded decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80u) return {lead, 1};
    if ((lead & 0xE0u) == 0xC0u && lead >= 0xC2u && at + 1 < text.size() &&
        continuation(static_cast<unsigned char>(text[at + 1])))
        return {
            static_cast<char32_t>(((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[at + 1]) & 0x3Fu)),
            2};
    return {};
}

void encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0u | (code >> 6));
        out += static_cast<char>(0x80u | (code & 0x3Fu));
    }
}

char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c == U'\u00B5') return U'\u039C';                                     // micro sign
    if (c >= U'\u00E0' && c <= U'\u00FE' && c != U'\u00F7') return c - 0x20;  // Latin-1 letters
    if (c == U'\u00FF') return U'\u0178';
    if (c == U'\u0131') return U'I';  // dotless i
    if (c == U'\u017F') return U'S';  // long s
    // Latin Extended-A pairs: lower case odd from U+0100, even between U+0139 and U+0148 and from U+0179.
    if ((c >= U'\u0100' && c <= U'\u0137') || (c >= U'\u014A' && c <= U'\u0177')) return c & 1 ? c - 1 : c;
    if ((c >= U'\u0139' && c <= U'\u0148') || (c >= U'\u0179' && c <= U'\u017E')) return c & 1 ? c : c - 1;
    if (c == U'\u03C2') return U'\u03A3';                   // final sigma
    if (c >= U'\u03B1' && c <= U'\u03C9') return c - 0x20;  // Greek
    if (c >= U'\u0430' && c <= U'\u044F') return c - 0x20;  // Cyrillic
    if (c >= U'\u0450' && c <= U'\u045F') return c - 0x50;
    return c;
}

}  // namespace

void LocMiniWidget::Start() {
    RefreshString();
}

void LocMiniWidget::RefreshString() {
    auto* text = GetComponent<Engine::Text>();
    if (!text) {
        Engine::Log::warning("LocMiniWidget on {} has no text to fill", gameObject().path());
        return;
    }
    const std::string value = Vellicor::Localizator::GetLoc(locString);
    text->setText(upperCase ? ToUpper(value) : value);
    // Labels made after the last font switch (windows built later, rows from templates) would keep the
    // main font, which has no glyphs for Japanese, Chinese or Korean.
    if (const auto* localizator = Vellicor::Localizator::instance) text->setFont(localizator->currentFont());
}

void LocMiniWidget::RefreshAll() {
    for (LocMiniWidget* widget : Engine::Object::FindObjectsOfType<LocMiniWidget>(true))
        widget->RefreshString();
}

std::string LocMiniWidget::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = decode(text, at);
        if (d.size == 0) {
            out += text[at++];
            continue;
        }
        encode(upper(d.code), out);
        at += d.size;
    }
    return out;
}
