/*
 * Hands out a texture for a sprite's look at a rounded-up size, painting it with ShapeRaster on
 * the first request and reusing it until it has gone unused for more than kKeepFrames calls of
 * endFrame(). The cache owns the textures, so a caller asks again each frame instead of holding or
 * destroying one.
 */
#include "platform/backend/sdl/SdlShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/ShapeRaster.h"

namespace Engine {
namespace {

constexpr int kKeepFrames = 300;

std::uint32_t colorKey(Color c) {
    auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}

// Sizes are rounded up to steps so that a growing or tweened sprite does not make a texture a frame.
int bucket(int pixels) {
    // 30 becomes 32, 100 becomes 112 and 300 becomes 320; zero or less ends up as 4.
    pixels = std::clamp(pixels, 1, 2048);
    const int step = pixels < 64 ? 4 : pixels < 256 ? 16 : 64;
    return (pixels + step - 1) / step * step;
}

}  // namespace

SdlShapes::~SdlShapes() {
    for (auto& [k, e] : cache_)
        SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlShapes::texture(const SpriteInfo& info, int width, int height) {
    const int w = bucket(width), h = bucket(height);
    // Both flags change the painted pixels, so they are part of the key: a face with sparkle gives
    // 3.
    const int marks = (info.face ? 1 : 0) | (info.sparkle ? 2 : 0);
    const Key key{static_cast<int>(info.shape), colorKey(info.color), colorKey(info.trim), marks, w, h};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    auto pixels = ShapeRaster::paint(info, w, h);
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    cache_[key] = {t, frame_};
    return t;
}

void SdlShapes::endFrame() {
    ++frame_;
    std::erase_if(cache_, [this](auto& kv) {
        if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace Engine
