/*
 * Answers what a graphic looks like and where the pointer can hit it, from its own fields and the
 * objects above it. Rectangles come from the object's RectTransform, and the clip is gathered
 * afresh on each call by walking up the parents. Raycast tests the flags, then the rectangle, then
 * that clip, so the costlier walk runs only for points already inside the rectangle.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace Engine {
namespace {

Rect intersect(Rect a, Rect b) {
    const float minX = std::max(a.x, b.x), maxX = std::min(a.x + a.width, b.x + b.width);
    const float minY = std::max(a.y, b.y), maxY = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of zero, not a negative one: x ranges 0..10 and
    // 20..30 give minX 20, maxX 10 and width 0.
    return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

}  // namespace

Color Graphic::renderColor() const {
    Color c = color_;
    c.a *= canvasAlpha_;
    const auto* selectable = gameObject().GetComponent<Selectable>();
    if (selectable && !selectable->IsInteractable()) {
        c = {c.r * disabledTint.r, c.g * disabledTint.g, c.b * disabledTint.b, c.a * disabledTint.a};
    }
    return c;
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::of(gameObject());
}

Canvas* Graphic::canvas() const {
    return Canvas::of(gameObject());
}

Rect Graphic::canvasRect() const {
    return rectTransform().canvasRect();
}

Rect Graphic::screenRect() const {
    return rectTransform().screenRect();
}

std::optional<Rect> Graphic::clipRect() const {
    std::optional<Rect> clip;
    const Transform& self = transform();
    for (const Transform* t = &self; t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        for (const ScrollRect* scroll : o.GetComponents<ScrollRect>()) {
            if (!scroll->isActiveAndEnabled()) continue;
            const RectTransform& view = scroll->viewRect();
            // Only what lies inside the viewport is cut, not the viewport's own graphic.
            const Transform& viewTransform = view.transform();
            if (&viewTransform == &self || !self.IsChildOf(viewTransform)) continue;
            const Rect r = view.screenRect();
            clip = clip ? intersect(*clip, r) : r;
        }
        // The walk ends at the nearest canvas, after any scroll view on the canvas's own object
        // has been counted.
        if (o.GetComponent<Canvas>()) break;
    }
    return clip;
}

bool Graphic::Raycast(Vector2 screen) const {
    if (!raycastTarget_ || !isActiveAndEnabled()) return false;
    if (!screenRect().Contains(screen)) return false;
    const auto clip = clipRect();
    return !clip || clip->Contains(screen);
}

}  // namespace Engine
