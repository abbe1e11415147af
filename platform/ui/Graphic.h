#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Engine {

class Canvas;
class RectTransform;

// Base of everything a canvas draws. It is hit by the pointer when it is a raycast target, enabled on
// an active object, and the point lies in its rectangle and inside the viewport of every scroll view
// that encloses it. The renderer reads the screen rectangle, the colour to draw (renderColor) and the
// clip rectangle; subclasses add what they draw.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color value) { color_ = value; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool value) { raycastTarget_ = value; }
    // A drawing-only alpha factor (a toggle's check mark fades with it); it does not affect raycasts.
    float canvasAlpha() const { return canvasAlpha_; }
    void setCanvasAlpha(float value) { canvasAlpha_ = value; }

    // The colour to draw: color, times canvasAlpha, tinted grey when a control on this object is not
    // interactable.
    Color renderColor() const;
    RectTransform& rectTransform() const;
    Canvas* canvas() const;
    Rect canvasRect() const;
    Rect screenRect() const;
    // The screen rectangle that enclosing scroll views cut this graphic to, or none.
    std::optional<Rect> clipRect() const;
    // Whether the pointer at `screen` hits this graphic (see above).
    bool Raycast(Vector2 screen) const;

    static constexpr Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    float canvasAlpha_ = 1.0f;
};

}  // namespace Engine
