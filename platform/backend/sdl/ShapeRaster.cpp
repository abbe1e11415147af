/*
 * Decides for sample points whether they lie in a shape and which colour they get, then averages
 * them into pixels. In paint() a sample goes through the sparkle test, then inside(), then
 * inside() again at enlarged coordinates to tell rim from fill; living shapes take their fill from
 * body(), which applies marking() and eye(). The helpers work in -1..1 with y up, inside() takes
 * 0..1 with v up, and the pixel rows run from the top down. Nothing is kept between calls, so the
 * picture depends on the arguments alone.
 */
#include "platform/backend/sdl/ShapeRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The clamp is needed because lighting and markings can push a channel above 1. Adding 0.5 rounds
// to the nearest step: 0.5 becomes 128.
std::uint32_t pack(float r, float g, float b, float a) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Memory order R, G, B, A on a little-endian machine (SDL_PIXELFORMAT_ABGR8888).
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

Color scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float squared(float x, float y) {
    return x * x + y * y;
}

// Angle from straight up, clockwise, -pi..pi.
float bearing(float x, float y) {
    // The arguments are swapped against the usual atan2(y, x), which puts zero at the top: (0, 1)
    // gives 0 and (1, 0) gives pi/2.
    return std::atan2(x, y);
}

bool insideStar(float x, float y) {
    // A plump five-pointed star: compare the radius with the star's outline at this angle.
    const float sector = 2.0f * kPi / 5.0f;
    // Folds the full turn into one 72 degree sector, with the left half mirrored onto the right.
    // The result runs from -36 to 36 degrees, so t below is 1 at a tip, such as straight up, and 0
    // in the notch between two tips.
    const float angle = std::fmod(std::fabs(bearing(x, y)), sector) - sector / 2.0f;
    const float t = std::fabs(angle) / (sector / 2.0f);
    const float outer = 1.0f, inner = 0.55f;
    // Squaring t keeps the outline low near the notch and lifts it steeply towards the tip: at t =
    // 0.5 the radius is 0.6625.
    return std::sqrt(squared(x, y)) <= inner + (outer - inner) * t * t;
}

bool insideBlob(float x, float y) {
    // The sine puts three soft bumps around the circle, so its limit swings between 0.83 and 0.97;
    // the 0.6 turns them off the vertical axis.
    const float r = std::sqrt(squared(x, (y + 0.05f) * 1.08f));
    return y >= -0.92f && r <= 0.9f + 0.07f * std::sin(3.0f * bearing(x, y) + 0.6f);
}

bool insideFlower(float x, float y) {
    // The absolute cosine peaks five times in a turn, once straight up: 0.99 at a petal's end,
    // 0.62 between petals. The exponent below 1 broadens the petals.
    const float petal = std::pow(std::fabs(std::cos(2.5f * bearing(x, y))), 0.7f);
    return std::sqrt(squared(x, y)) <= 0.62f + 0.37f * petal;
}

// A scallop: a fan from a hinge low in the middle, its top edge waved by the ribs.
bool insideShell(float x, float y) {
    // Polar coordinates around the hinge at (0, -0.92). The fan opens 0.64 radians, about 37
    // degrees, to each side, and its outer edge lies between 1.78 and 1.86 from the hinge.
    const float dy = y + 0.92f;
    const float rho = std::sqrt(squared(x, dy)), phi = bearing(x, dy);
    return std::fabs(phi) <= 0.64f && rho >= 0.12f && rho <= 1.86f - 0.08f * std::fabs(std::sin(phi * 8.0f));
}

bool insideCrystal(float x, float y) {
    // An upright hexagon: points at the top and bottom, and vertical sides at 0.82 that end at a
    // height of about 0.57.
    return std::fabs(x) <= 0.82f && std::fabs(y) <= 1.0f - 0.52f * std::fabs(x);
}

bool insideRoundBox(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    // How far the point lies beyond the inner box that joins the corner centres. Along the
    // straight sides one of the two is zero, so the circle test bites only in the corners. The
    // radius must not exceed hw or hh. In a box of half-size 1 with radius 0.3, (0.95, 0.95) gives
    // 0.25 twice, and 0.125 > 0.09 puts it outside.
    const float dx = std::max(0.0f, std::fabs(x - cx) - (hw - radius));
    const float dy = std::max(0.0f, std::fabs(y - cy) - (hh - radius));
    return std::fabs(x - cx) <= hw && std::fabs(y - cy) <= hh && squared(dx, dy) <= radius * radius;
}

bool insideRobot(float x, float y) {
    return insideRoundBox(x, y, 0.0f, -0.2f, 0.8f, 0.72f, 0.22f) ||  // body
           (std::fabs(x) <= 0.06f && y >= 0.5f && y <= 0.78f) ||     // antenna
           squared(x, y - 0.84f) <= 0.13f * 0.13f ||                 // its tip
           insideRoundBox(x, y, 0.0f, -0.2f, 0.95f, 0.2f, 0.08f);    // ears
}

// A round head up and right with a tail that widens from the lower left corner into it.
constexpr float kCometX = 0.12f, kCometY = 0.1f, kCometR = 0.8f;
bool insideComet(float x, float y) {
    if (squared(x - kCometX, y - kCometY) <= kCometR * kCometR) return true;
    const float ax = -0.98f, ay = -0.98f, lx = kCometX - ax, ly = kCometY - ay;
    // Position along the axis from the tail's tip (0) to the head's centre (1); `off` is the
    // distance from that axis. The half-width grows with the square of t: 0.2 halfway, and 0.8 at
    // the centre, where it equals the head's radius.
    const float t = ((x - ax) * lx + (y - ay) * ly) / squared(lx, ly);
    if (t < 0.0f || t > 1.0f) return false;
    const float off = std::fabs((x - ax) * ly - (y - ay) * lx) / std::sqrt(squared(lx, ly));
    return off <= kCometR * t * t;
}

bool insideEgg(float x, float y) {
    // The half-width is 0.8 at the middle, about 0.91 at the bottom and 0.69 at the top; it stays
    // well above zero, so the division below holds.
    const float half = 0.8f * (1.0f - 0.14f * y);  // wider low down
    return squared(x / half, y / 0.98f) <= 1.0f;
}

// Where the eyes sit on a shape (between them, unit coordinates).
std::array<float, 2> faceCentre(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::Comet:
            return {kCometX, kCometY + 0.08f};
        case SpriteShape::Shell:
            return {0.0f, 0.3f};
        case SpriteShape::Robot:
            return {0.0f, 0.12f};
        default:
            return {0.0f, 0.2f};
    }
}

// The body's own markings: ribs, facets, petals' heart, the tail's streaks, the egg's speckles.
float marking(SpriteShape shape, float x, float y) {
    switch (shape) {
        case SpriteShape::Shell:
            // Uses the same hinge and rib count as insideShell(), so the dark ribs meet the dips
            // of the wavy edge; change both together.
            return std::fabs(std::sin(bearing(x, y + 0.92f) * 8.0f)) > 0.9f ? 0.82f : 1.0f;
        case SpriteShape::Crystal:
            return x < -0.1f ? 1.12f : x > 0.35f ? 0.84f : 1.0f;
        case SpriteShape::Flower:
            return squared(x, y) < 0.34f ? 1.12f : 0.94f;
        case SpriteShape::Comet:
            // A body point outside the head's circle belongs to the tail.
            return squared(x - kCometX, y - kCometY) > kCometR * kCometR ? 1.18f : 1.0f;
        case SpriteShape::Robot:
            return std::fabs(y + 0.55f) < 0.05f && std::fabs(x) < 0.5f ? 0.7f : 1.0f;
        case SpriteShape::Egg: {
            // A few fixed speckles.
            static constexpr std::array<std::array<float, 3>, 6> spots = {{{-0.3f, 0.4f, 0.1f},
                                                                           {0.35f, 0.15f, 0.08f},
                                                                           {-0.1f, -0.35f, 0.12f},
                                                                           {0.3f, -0.5f, 0.07f},
                                                                           {-0.45f, -0.1f, 0.06f},
                                                                           {0.1f, 0.65f, 0.06f}}};
            for (const auto& s : spots)
                if (squared(x - s[0], y - s[1]) <= s[2] * s[2]) return 0.8f;
            return 1.0f;
        }
        default:
            return 1.0f;
    }
}

// Eyes: white, a dark pupil looking a little down and a glint. Clear where there is no eye.
Color eye(SpriteShape shape, float x, float y) {
    const auto [cx, cy] = faceCentre(shape);
    for (const float side : {-1.0f, 1.0f}) {
        const float ex = cx + side * 0.27f, ey = cy;
        const float d = squared(x - ex, y - ey);
        if (d > 0.15f * 0.15f) continue;
        // The order of the tests is the order of layers: the glint overlaps the pupil and must
        // win, then comes the pupil, then the dark ring beyond 0.125, and white fills the rest.
        // The glint is shifted the same way in both eyes, while the pupil moves slightly outwards.
        if (squared(x - ex + 0.03f, y - ey - 0.05f) <= 0.035f * 0.035f) return Color::white();
        if (squared(x - ex - 0.01f * side, y - ey + 0.03f) <= 0.08f * 0.08f) return {0.1f, 0.1f, 0.15f, 1};
        if (d > 0.125f * 0.125f) return {0.15f, 0.15f, 0.2f, 1};
        return Color::white();
    }
    return Color::clear();
}

// A four-pointed glint at a few places near the corners.
bool sparkle(float x, float y) {
    static constexpr std::array<std::array<float, 3>, 3> glints = {
        {{0.74f, 0.74f, 0.26f}, {-0.8f, 0.5f, 0.18f}, {0.8f, -0.62f, 0.16f}}};
    for (const auto& g : glints) {
        const float dx = std::fabs(x - g[0]) / g[2], dy = std::fabs(y - g[1]) / g[2];
        // The square roots bend the sides inwards: along an axis the glint reaches its full size
        // g[2], on the diagonal only a quarter of it each way.
        if (std::sqrt(dx) + std::sqrt(dy) <= 1.0f) return true;
    }
    return false;
}

// The colour of the body at a point of its fill: lit from the top left, with its markings.
Color body(const SpriteInfo& info, float x, float y) {
    // Falls evenly from 1.08 at the top to 0.86 at the bottom.
    const float light = 1.08f - 0.22f * (0.5f - 0.5f * y);
    Color c = scaled(info.color, light * marking(info.shape, x, y));
    if (squared(x + 0.38f, (y - 0.52f) * 1.4f) <= 0.16f * 0.16f) c = mix(c, Color::white(), 0.55f);
    // Comes after the highlight so that the eyes lie on top of it. An alpha of zero from eye()
    // means no eye here; the body's own alpha is kept.
    if (info.face)
        if (const Color e = eye(info.shape, x, y); e.a > 0) c = {e.r, e.g, e.b, c.a};
    return c;
}

}  // namespace

bool ShapeRaster::inside(SpriteShape shape, float u, float v) {
    const float x = u * 2.0f - 1.0f, y = v * 2.0f - 1.0f;  // -1..1
    switch (shape) {
        case SpriteShape::Rect:
        case SpriteShape::Missing:
            return std::fabs(x) <= 1 && std::fabs(y) <= 1;
        case SpriteShape::RoundRect:
            return insideRoundBox(x, y, 0, 0, 1, 1, 0.3f);  // corners start at 70 % of the half-size
        case SpriteShape::Circle:
        case SpriteShape::Ellipse:
            return x * x + y * y <= 1.0f;
        case SpriteShape::Diamond:
            return std::fabs(x) + std::fabs(y) <= 1.0f;
        case SpriteShape::Star:
            return insideStar(x, y);
        case SpriteShape::Blob:
            return insideBlob(x, y);
        case SpriteShape::Flower:
            return insideFlower(x, y);
        case SpriteShape::Shell:
            return insideShell(x, y);
        case SpriteShape::Crystal:
            return insideCrystal(x, y);
        case SpriteShape::Robot:
            return insideRobot(x, y);
        case SpriteShape::Comet:
            return insideComet(x, y);
        case SpriteShape::Egg:
            return insideEgg(x, y);
    }
    return false;
}

// Returns width * height pixels, top row first; a size below 1 is raised to 1.
std::vector<std::uint32_t> ShapeRaster::paint(const SpriteInfo& info, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Depends on the declaration order of SpriteShape: a shape placed after Blob gets the living
    // look.
    const bool alive = info.face || info.shape >= SpriteShape::Blob;
    const bool trimmed = info.trim.a > 0.0f;
    const float rim = static_cast<float>(std::min(width, height)) * (trimmed ? 0.07f : alive ? 0.05f : 0.04f);
    // A 128 pixel square with a face and no trim gets a rim of 6.4 pixels; a plain one of 20
    // pixels would get 0.8 and is raised to 1.5.
    const float border = std::max(1.5f, rim);
    const Color rimColor = trimmed ? Color{info.trim.r, info.trim.g, info.trim.b, info.trim.a * info.color.a}
                                   : scaled(info.color, 0.55f);
    const Color glint{1.0f, 0.97f, 0.75f, 1.0f};
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    // Inside the shape shrunk by the border width: the fill; the rest: the rim.
    const float kx = fw / std::max(1.0f, fw - 2 * border), ky = fh / std::max(1.0f, fh - 2 * border);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int s = 0; s < 16; ++s) {
                // The 16 samples form a 4x4 grid at 0.125, 0.375, 0.625 and 0.875 of the pixel; v
                // is flipped because rows count downwards.
                const float u = (static_cast<float>(px) + (static_cast<float>(s % 4) + 0.5f) / 4.0f) / fw;
                const float v =
                    1.0f - (static_cast<float>(py) + (static_cast<float>(s / 4) + 0.5f) / 4.0f) / fh;
                const float x = u * 2 - 1, y = v * 2 - 1;
                Color c = Color::clear();
                if (info.sparkle && sparkle(x, y)) {
                    c = glint;
                } else if (inside(info.shape, u, v)) {
                    const float su = 0.5f + (u - 0.5f) * kx, sv = 0.5f + (v - 0.5f) * ky;
                    const bool fill = su >= 0 && su <= 1 && sv >= 0 && sv <= 1 && inside(info.shape, su, sv);
                    if (!fill)
                        c = rimColor;
                    else if (alive)
                        c = body(info, su * 2 - 1, sv * 2 - 1);
                    else
                        c = info.color;
                    c.a = fill ? info.color.a : rimColor.a;
                } else {
                    continue;
                }
                // Colours are weighted by alpha so that empty samples do not darken the edges.
                // With 8 of 16 samples opaque red, r and a are both 8: the pixel is full red at
                // alpha 0.5.
                r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
            }
            const float k = a > 0 ? 1.0f / a : 0.0f;
            pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(px)] = pack(r * k, g * k, b * k, a / 16.0f);
        }
    }
    if (info.shape == SpriteShape::Missing) {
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
