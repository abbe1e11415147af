#pragma once

#include <map>
#include <tuple>

#include <SDL.h>

#include "platform/twod/SpriteTable.h"

namespace Engine {

// Textures of placeholder pictures by look and pixel size, painted once; dropped when not drawn for a
// while.
class SdlShapes {
public:
    explicit SdlShapes(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlShapes();
    SdlShapes(const SdlShapes&) = delete;
    SdlShapes& operator=(const SdlShapes&) = delete;

    SDL_Texture* texture(const SpriteInfo& info, int width, int height);
    void endFrame();

private:
    using Key = std::tuple<int, std::uint32_t, std::uint32_t, int, int, int>;
    struct Entry {
        SDL_Texture* texture;
        int lastUsed;
    };
    SDL_Renderer* renderer_;
    std::map<Key, Entry> cache_;
    int frame_ = 0;
};

}  // namespace Engine
