#include "platform/backend/sdl/ShapeRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

std::uint32_t pack(float r, float g, float b, float a) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Memory order R, G, B, A on a little-endian machine (SDL_PIXELFORMAT_ABGR8888).
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

bool insideStar(float x, float y) {
    // A five-pointed star: compare the radius with the star's outline at this angle.
    const float r = std::sqrt(x * x + y * y);
    float angle = std::atan2(x, y);
    const float sector = 2.0f * std::numbers::pi_v<float> / 5.0f;
    angle = std::fmod(std::fabs(angle), sector) - sector / 2.0f;
    const float outer = 1.0f, inner = 0.45f;
    const float t = std::fabs(angle) / (sector / 2.0f);
    return r <= inner + (outer - inner) * t;
}

}  // namespace

bool ShapeRaster::inside(SpriteShape shape, float u, float v) {
    const float x = u * 2.0f - 1.0f, y = v * 2.0f - 1.0f;  // -1..1
    switch (shape) {
        case SpriteShape::Rect:
        case SpriteShape::Missing:
            return std::fabs(x) <= 1 && std::fabs(y) <= 1;
        case SpriteShape::RoundRect: {
            const float k = 0.7f;  // corners start at 70 % of the half-size
            const float dx = std::max(0.0f, std::fabs(x) - k), dy = std::max(0.0f, std::fabs(y) - k);
            return dx * dx + dy * dy <= (1 - k) * (1 - k);
        }
        case SpriteShape::Circle:
        case SpriteShape::Ellipse:
            return x * x + y * y <= 1.0f;
        case SpriteShape::Diamond:
            return std::fabs(x) + std::fabs(y) <= 1.0f;
        case SpriteShape::Star:
            return insideStar(x, y);
    }
    return false;
}

std::vector<std::uint32_t> ShapeRaster::paint(SpriteShape shape, Color color, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const float border = std::max(1.5f, std::min(width, height) * 0.04f);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            int in = 0, core = 0;
            for (int s = 0; s < 16; ++s) {
                const float sx = (static_cast<float>(px) + (static_cast<float>(s % 4) + 0.5f) / 4.0f);
                const float sy = (static_cast<float>(py) + (static_cast<float>(s / 4) + 0.5f) / 4.0f);
                const float u = sx / static_cast<float>(width), v = 1.0f - sy / static_cast<float>(height);
                if (!inside(shape, u, v)) continue;
                ++in;
                // Inside the shape shrunk by the border width: the fill; the rest: the outline.
                const float su =
                    0.5f + (u - 0.5f) * static_cast<float>(width) / (static_cast<float>(width) - 2 * border);
                const float sv = 0.5f + (v - 0.5f) * static_cast<float>(height) /
                                            (static_cast<float>(height) - 2 * border);
                if (su >= 0 && su <= 1 && sv >= 0 && sv <= 1 && inside(shape, su, sv)) ++core;
            }
            const float coverage = static_cast<float>(in) / 16.0f;
            const float fill = in ? static_cast<float>(core) / static_cast<float>(in) : 0.0f;
            const float shade = 0.55f + 0.45f * fill;  // the outline is a darker shade of the colour
            pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(px)] =
                pack(color.r * shade, color.g * shade, color.b * shade, color.a * coverage);
        }
    }
    if (shape == SpriteShape::Missing) {
        // A checker so a missing sprite is impossible to overlook.
        const int cell = std::max(2, std::min(width, height) / 4);
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px)
                if ((px / cell + py / cell) % 2)
                    pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(px)] = pack(0, 0, 0, 1);
    }
    return pixels;
}

}  // namespace Engine
