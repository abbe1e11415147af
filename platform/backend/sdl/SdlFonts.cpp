/*
 * Turns strings into SDL textures and keeps both the opened fonts and the finished textures for
 * reuse. locate() has to succeed first, because it fills the paths that font() opens. text() and
 * outlined() build a key from their parameters, ask cached(), and on a miss render a surface,
 * upload it and store it with the current frame number. endFrame() advances that number and drops
 * stale textures, so it belongs after the drawing of a frame. The cache owns the textures: a
 * caller gets a copied handle that dies with its entry.
 */
#include "platform/backend/sdl/SdlFonts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace Engine {
namespace {

// Counted in calls of endFrame(): about three seconds at 60 frames a second.
constexpr int kKeepFrames = 180;

// The order of the roots and of the directory walk decides which match wins, not the order of
// `names`. File names must match exactly, including case; an empty string means nothing was found.
std::string findFile(std::initializer_list<const char*> names) {
    static const std::array<const char*, 4> roots = {"/usr/share/fonts", "/usr/local/share/fonts",
                                                     "/usr/share/fonts/truetype",
                                                     "/usr/share/fonts/opentype"};
    // The error_code overloads keep a missing or unreadable folder from throwing; an error during
    // a walk ends that root and the next one is tried.
    std::error_code ec;
    for (const char* root : roots) {
        if (!std::filesystem::is_directory(root, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const std::string file = it->path().filename().string();
            for (const char* n : names)
                if (file == n) return it->path().string();
        }
    }
    return {};
}

}  // namespace

// Needs the renderer and SDL_ttf still running, so this object has to go before either is shut
// down.
SdlFonts::~SdlFonts() {
    for (auto& [key, t] : texts_)
        SDL_DestroyTexture(t.rendered.texture);
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(f);
}

bool SdlFonts::locate(std::string& error) {
    mainPath_ = findFile({"DejaVuSans.ttf"});
    mainBoldPath_ = findFile({"DejaVuSans-Bold.ttf"});
    secondPath_ = findFile({"wqy-microhei.ttc", "wqy-microhei.ttf"});
    if (mainPath_.empty()) {
        error = "the font DejaVu Sans is missing: install the package fonts-dejavu-core";
        return false;
    }
    if (secondPath_.empty()) {
        error = "the font WenQuanYi Micro Hei is missing: install the package fonts-wqy-microhei";
        return false;
    }
    // The bold file is optional: without it, bold text in the main font is drawn from the regular
    // file.
    if (mainBoldPath_.empty()) mainBoldPath_ = mainPath_;
    return true;
}

// A name without "WenQuanYi" in it, even an empty one, gets the main font. The handle stays owned
// by fonts_ and is shared between calls, so callers must not close it. A failed open is not
// remembered and is tried again on the next call.
TTF_Font* SdlFonts::font(const std::string& fontName, int pixelSize, bool bold, int outline) {
    const bool second = fontName.find("WenQuanYi") != std::string::npos;
    const auto key = std::make_tuple(second ? std::string("second") : std::string("main"), pixelSize,
                                     bold && !second, outline);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = second ? secondPath_ : (bold ? mainBoldPath_ : mainPath_);
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        Log::error("cannot open the font {}: {}", path, TTF_GetError());
        return nullptr;
    }
    if (second && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    // The outline is a setting of the opened font itself, hence its place in the key: outlined
    // text gets its own handle and plain text keeps thin glyphs.
    if (outline > 0) TTF_SetFontOutline(f, outline);
    fonts_[key] = f;
    return f;
}

SdlFonts::Rendered SdlFonts::text(const std::string& fontName, int pixelSize, bool bold,
                                  const std::string& utf8, int wrapWidth, int align) {
    if (utf8.empty() || pixelSize <= 0) return {};
    // Clamped before the key is built, so sizes 1 and 4 share one texture.
    pixelSize = std::clamp(pixelSize, 4, 400);
    // The text stands last, so a '|' inside it cannot shift the other fields.
    const std::string key =
        fmt::format("{}|{}|{}|{}|{}|{}", fontName, pixelSize, bold, wrapWidth, align, utf8);
    if (const Rendered* hit = cached(key)) return *hit;
    TTF_Font* f = font(fontName, pixelSize, bold);
    if (!f) return {};
    // The alignment sticks to the shared font, so it is set before each rendering; an earlier call
    // may have left another one.
    TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                               : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_LEFT);
    // Rendered white and tinted at draw time, so one texture serves every colour.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), white, static_cast<Uint32>(wrapWidth))
                      : TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
    if (!surface) return {};
    Rendered r{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    texts_[key] = {r, frame_};
    return r;
}

// A hit counts as a use and restarts the entry's lifetime. The pointer leads into the map, so it
// is copied at once by the callers.
SdlFonts::Rendered* SdlFonts::cached(const std::string& key) {
    const auto it = texts_.find(key);
    if (it == texts_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.rendered;
}

SdlFonts::Rendered SdlFonts::outlined(const std::string& fontName, int pixelSize, bool bold,
                                      const std::string& utf8, SDL_Color fill, SDL_Color outlineColor,
                                      int outline) {
    if (utf8.empty() || pixelSize <= 0) return {};
    pixelSize = std::clamp(pixelSize, 4, 400);
    // Keeps the outline in proportion to the glyphs: at size 20 it is at most 6 pixels.
    outline = std::clamp(outline, 1, pixelSize / 4 + 1);
    // Both colours are baked into the texture, so they belong in the key; opaque red becomes
    // ff0000ff.
    const auto rgba = [](SDL_Color c) {
        return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
               static_cast<std::uint32_t>(c.b) << 8 | c.a;
    };
    const std::string key = fmt::format("outlined|{}|{}|{}|{}|{:x}|{:x}|{}", fontName, pixelSize, bold,
                                        outline, rgba(fill), rgba(outlineColor), utf8);
    if (const Rendered* hit = cached(key)) return *hit;
    TTF_Font* inner = font(fontName, pixelSize, bold);
    TTF_Font* outer = font(fontName, pixelSize, bold, outline);
    if (!inner || !outer) return {};
    SDL_Surface* back = TTF_RenderUTF8_Blended(outer, utf8.c_str(), outlineColor);
    SDL_Surface* front = TTF_RenderUTF8_Blended(inner, utf8.c_str(), fill);
    Rendered r;
    if (back && front) {
        // The outlined glyphs reach `outline` pixels further on each side, so the fill is shifted
        // by that much to sit in the middle. Blending keeps its transparent pixels from erasing
        // the outline.
        SDL_Rect at{outline, outline, front->w, front->h};
        SDL_SetSurfaceBlendMode(front, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(front, nullptr, back, &at);
        r = {SDL_CreateTextureFromSurface(renderer_, back), back->w, back->h};
    }
    // SDL_FreeSurface accepts null, which covers the case where one of the two renderings failed.
    SDL_FreeSurface(back);
    SDL_FreeSurface(front);
    if (!r.texture) return {};
    texts_[key] = {r, frame_};
    return r;
}

void SdlFonts::endFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last used in frame 100 survives frame 280 and goes in frame 281.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.rendered.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
