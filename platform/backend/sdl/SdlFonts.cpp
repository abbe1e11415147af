#include "platform/backend/sdl/SdlFonts.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace Engine {
namespace {

constexpr int kKeepFrames = 180;

std::string findFile(std::initializer_list<const char*> names) {
    static const std::array<const char*, 4> roots = {"/usr/share/fonts", "/usr/local/share/fonts",
                                                     "/usr/share/fonts/truetype",
                                                     "/usr/share/fonts/opentype"};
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
    if (mainBoldPath_.empty()) mainBoldPath_ = mainPath_;
    return true;
}

TTF_Font* SdlFonts::font(const std::string& fontName, int pixelSize, bool bold) {
    const bool second = fontName.find("WenQuanYi") != std::string::npos;
    const auto key =
        std::make_tuple(second ? std::string("second") : std::string("main"), pixelSize, bold && !second);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = second ? secondPath_ : (bold ? mainBoldPath_ : mainPath_);
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        Log::error("cannot open the font {}: {}", path, TTF_GetError());
        return nullptr;
    }
    if (second && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[key] = f;
    return f;
}

SdlFonts::Rendered SdlFonts::text(const std::string& fontName, int pixelSize, bool bold,
                                  const std::string& utf8, int wrapWidth, int align) {
    if (utf8.empty() || pixelSize <= 0) return {};
    pixelSize = std::clamp(pixelSize, 4, 400);
    const std::string key =
        fmt::format("{}|{}|{}|{}|{}|{}", fontName, pixelSize, bold, wrapWidth, align, utf8);
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.rendered;
    }
    TTF_Font* f = font(fontName, pixelSize, bold);
    if (!f) return {};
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

void SdlFonts::endFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.rendered.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
