#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {

// An orthographic camera looking down -z at its object's position. The screen comes from Input
// (pixels from the bottom-left corner, y up).
class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half the visible height, in world units
    Color backgroundColor = Color::black();

    // The first enabled camera of the running engine, or null.
    static Camera* main();
    // Where the pointer is in the plane z = 0 as the main camera sees it; none without a camera.
    static std::optional<Vector2> mainPointerWorld();

    float aspect() const;
    float halfWidth() const { return orthographicSize * aspect(); }
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace Engine
