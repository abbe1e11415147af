/*
 * Works out the collider's box in world units from its transform; both point queries go through
 * bounds() and so follow the same position and scale.
 */
#include "platform/twod/BoxCollider2D.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/twod/PointerRouter.h"

namespace Engine {

void BoxCollider2D::OnEnable() {
    gameObject().runtime().system<PointerRouter>();
}

Bounds BoxCollider2D::bounds() const {
    const Vector3 scale = transform().lossyScale();
    return {transform().TransformPoint(Vector3(offset)),
            {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y), 0}};
}

Vector2 BoxCollider2D::ClosestPoint(Vector2 point) const {
    return bounds().ClosestPoint(Vector3(point)).xy();
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    return bounds().Contains(Vector3(point));
}

}  // namespace Engine
