#pragma once

#include <algorithm>

#include "platform/math/Vector3.h"

namespace Engine {

// An axis-aligned box in world units.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    // In the plane: z is ignored, as for 2D colliders.
    constexpr bool Contains(Vector3 p) const {
        return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
    }
    constexpr Vector3 ClosestPoint(Vector3 p) const {
        return {std::clamp(p.x, min().x, max().x), std::clamp(p.y, min().y, max().y), p.z};
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
