#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/twod/Bounds.h"

namespace Engine {

// Draws a sprite, by name from the sprite table, at its object; drawn in sorting layer, then order.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color::white();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    // The sprite's box at the object's position and scale.
    Bounds bounds() const;
    int sortingRank() const;
};

}  // namespace Engine
