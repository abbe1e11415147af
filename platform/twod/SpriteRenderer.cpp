/*
 * Derives a sprite's world box and draw rank from the sprite table and the transform.
 */
#include "platform/twod/SpriteRenderer.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/twod/SortingLayers.h"
#include "platform/twod/SpriteTable.h"

namespace Engine {

Bounds SpriteRenderer::bounds() const {
    const SpriteInfo info = gameObject().runtime().system<SpriteTable>().lookup(sprite);
    const Vector3 scale = transform().lossyScale();
    // fabs keeps the box positive on a mirrored object: width 2 at scale -3 gives 6.
    return {transform().position(),
            {info.size.x * std::fabs(scale.x), info.size.y * std::fabs(scale.y), 0.0f}};
}

int SpriteRenderer::sortingRank() const {
    return SortingLayers::rank(sortingLayerName);
}

}  // namespace Engine
