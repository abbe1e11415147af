/*
 * Finds the main camera and converts between screen pixels and world units for an orthographic
 * view. The screen height alone sets the scale of both axes, so a wider screen shows more of the
 * world instead of stretching it.
 */
#include "platform/twod/Camera.h"

#include "platform/core/Runtime.h"

namespace Engine {

Camera* Camera::main() {
    // Searched on each call and not cached, so enabling or disabling a camera takes effect at the
    // next call.
    for (Camera* c : Runtime::current().findObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

std::optional<Vector2> Camera::mainPointerWorld() {
    const Camera* camera = main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(Runtime::current().input().mousePosition()).xy();
}

float Camera::aspect() const {
    const Input& in = gameObject().runtime().input();
    return static_cast<float>(in.screenWidth()) / static_cast<float>(in.screenHeight());
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Input& in = gameObject().runtime().input();
    // With orthographicSize 5 and a screen 1000 pixels high, a pixel is 0.01 units, so a point 100
    // pixels right of the centre lies 1 unit right of the camera.
    const float unitsPerPixel = 2.0f * orthographicSize / static_cast<float>(in.screenHeight());
    const Vector3 c = transform().position();
    return {c.x + (screen.x - static_cast<float>(in.screenWidth()) / 2) * unitsPerPixel,
            c.y + (screen.y - static_cast<float>(in.screenHeight()) / 2) * unitsPerPixel, 0.0f};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Input& in = gameObject().runtime().input();
    // The inverse of the factor in ScreenToWorldPoint: the same camera gives 100 pixels per unit.
    // The depth of the point plays no part.
    const float pixelsPerUnit = static_cast<float>(in.screenHeight()) / (2.0f * orthographicSize);
    const Vector3 c = transform().position();
    return {(world.x - c.x) * pixelsPerUnit + static_cast<float>(in.screenWidth()) / 2,
            (world.y - c.y) * pixelsPerUnit + static_cast<float>(in.screenHeight()) / 2};
}

}  // namespace Engine
