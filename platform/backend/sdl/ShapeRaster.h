#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/twod/SpriteTable.h"

namespace Engine {

// Paints the placeholder picture of a sprite into 32-bit RGBA pixels (bytes R, G, B, A), with a rim
// (the sprite's trim, or a darker shade) so neighbouring shapes stay apart. Living things (the shapes
// from Blob on, and any with `face`) get a body shade, markings, a glint and, with `face`, eyes. Edges are
// smoothed by 4x4 supersampling.
class ShapeRaster {
public:
    static std::vector<std::uint32_t> paint(const SpriteInfo& info, int width, int height);
    // Whether the unit-square point (u, v in 0..1, v up) is inside the shape.
    static bool inside(SpriteShape shape, float u, float v);
};

}  // namespace Engine
