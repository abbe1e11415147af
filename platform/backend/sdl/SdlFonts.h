#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/math/Color.h"

namespace Engine {

// The two fonts of the game, found in the system font folders, and a cache of rendered text textures.
// Entries not drawn for a few seconds are dropped.
class SdlFonts {
public:
    explicit SdlFonts(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Finds the font files; false with a message naming the package to install when one is missing.
    bool locate(std::string& error);

    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // `align`: 0 left, 1 centre, 2 right (for wrapped lines); wrapWidth 0: no wrapping.
    Rendered text(const std::string& fontName, int pixelSize, bool bold, const std::string& utf8,
                  int wrapWidth, int align);
    // The text in its own colour inside an outline of another, `outline` pixels wide, in one texture
    // (tint it with white and the alpha wanted).
    Rendered outlined(const std::string& fontName, int pixelSize, bool bold, const std::string& utf8,
                      SDL_Color fill, SDL_Color outlineColor, int outline);
    void endFrame();

private:
    TTF_Font* font(const std::string& fontName, int pixelSize, bool bold, int outline = 0);
    Rendered* cached(const std::string& key);

    struct CachedText {
        Rendered rendered;
        int lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::string mainPath_, mainBoldPath_, secondPath_;
    std::map<std::tuple<std::string, int, bool, int>, TTF_Font*> fonts_;
    std::map<std::string, CachedText> texts_;
    int frame_ = 0;
};

}  // namespace Engine
