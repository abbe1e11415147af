#pragma once

#include <string>

#include <SDL.h>

namespace Engine {

class Canvas;
class Graphic;
class Image;
class Runtime;
class SdlFonts;
class SdlShapes;
class Text;
struct Rect;
struct SpriteInfo;

// Draws one frame of the running scene into the game's viewport: the 2D sprites through the main
// camera, then every canvas in order. Screen coordinates of the engine run from the viewport's
// bottom-left corner, y up.
class SdlDraw {
public:
    SdlDraw(SDL_Renderer* renderer, SdlShapes& shapes, SdlFonts& fonts)
        : renderer_(renderer), shapes_(shapes), fonts_(fonts) {}

    void scene(Runtime& runtime, const SDL_Rect& viewport);
    // A line of text at the top-left of the viewport (the frame-time overlay, the title card).
    void label(const std::string& utf8, int pixelSize, SDL_Point at, SDL_Color color);
    void titleCard(const SDL_Rect& viewport);

private:
    SDL_FRect toSdl(const Rect& screen) const;
    void sprites(Runtime& runtime);
    void canvas(Canvas& canvas);
    void image(const Image& image);
    void spriteText(const SpriteInfo& info, const SDL_FRect& dst, float alpha);
    void dissolve(SDL_Texture* texture, const SDL_FRect& dst, float amount);
    void text(const Text& text, float scale);
    void caret(const Graphic& field, float scale, double time);
    void textInRect(const std::string& utf8, const std::string& font, int pixelSize, bool bold,
                    SDL_FRect rect, float alignX, float alignFromTop, bool wrap, SDL_Color color);

    SDL_Renderer* renderer_;
    SdlShapes& shapes_;
    SdlFonts& fonts_;
    SDL_Rect viewport_{};
};

}  // namespace Engine
