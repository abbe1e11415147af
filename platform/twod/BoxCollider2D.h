#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/twod/Bounds.h"

namespace Engine {

// A box that pointer input hits, and that game code measures (areas, drop tests).
class BoxCollider2D : public Component {
public:
    Vector2 size{1.0f, 1.0f};
    Vector2 offset;

    // The box in world units, at the object's position and scale.
    Bounds bounds() const;
    Vector2 ClosestPoint(Vector2 point) const;
    bool OverlapPoint(Vector2 point) const;

    // Makes sure the runtime routes the pointer to colliders.
    void OnEnable() override;
};

}  // namespace Engine
