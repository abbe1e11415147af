/*
 * Scrolls a content rectangle under a view by drag, wheel or normalized position. Positions are
 * measured in canvas coordinates through bounds(), and a move is converted to the content parent's
 * local units before it reaches anchoredPosition. Drag moves and wheel steps finish with
 * clampContent(), and LateUpdate() repeats it outside a drag, then compares the normalized
 * position with the one from the previous frame to decide whether to notify.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr float kEpsilon = 0.001f;

float minOf(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float sizeOf(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}
float& component(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return *v;
    return RectTransform::of(gameObject());
}

Vector2 ScrollRect::canvasPoint(Vector2 screen) const {
    const Canvas* c = Canvas::of(gameObject());
    return c ? c->screenToCanvas(screen) : screen;
}

ScrollRect::Bounds ScrollRect::bounds() const {
    Bounds b{viewRect().canvasRect(), content->canvasRect()};
    const Vector2 pivot = content->pivot();
    // Content smaller than the view is treated as view-sized, grown away from its pivot.
    const float excessX = b.view.width - b.content.width;
    // For a view 300 wide and content 200 wide with pivot 0.5, the excess is 100: the left edge
    // moves out by 50 and the width becomes 300. With a vertical pivot of 1 all the growth goes
    // downwards, so the top edge stays.
    if (excessX > 0) {
        b.content.x -= excessX * pivot.x;
        b.content.width = b.view.width;
    }
    const float excessY = b.view.height - b.content.height;
    if (excessY > 0) {
        b.content.y -= excessY * pivot.y;
        b.content.height = b.view.height;
    }
    return b;
}

float ScrollRect::normalized(int axis) const {
    if (!content) return 0.0f;
    const Bounds b = bounds();
    const float hidden = sizeOf(b.content, axis) - sizeOf(b.view, axis);
    const float viewMin = minOf(b.view, axis), contentMin = minOf(b.content, axis);
    // Nothing is hidden, so the division below has no usable divisor; the answer is one end or the
    // other, by whether the content starts before the view.
    if (hidden <= kEpsilon) return viewMin > contentMin + kEpsilon ? 1.0f : 0.0f;
    // With content 1000 high in a view of 400, 600 is hidden; content starting 600 below the
    // view's bottom gives 1, its top edge in view.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::setNormalized(int axis, float value) {
    // std::clamp would let a NaN through, and it would end up in the content's position.
    if (!content || std::isnan(value)) return;
    if (movementType == MovementType::Clamped) value = std::clamp(value, 0.0f, 1.0f);
    const Bounds b = bounds();
    const float hidden = sizeOf(b.content, axis) - sizeOf(b.view, axis);
    // The inverse of normalized(): with 600 hidden and the view starting at 0, a value of 0.25
    // wants the content to start at -150.
    const float wantedMin = minOf(b.view, axis) - value * hidden;
    Vector2 delta;
    component(delta, axis) = wantedMin - minOf(b.content, axis);
    if (std::abs(component(delta, axis)) > kEpsilon) moveContent(delta);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {normalized(0), normalized(1)};
}

void ScrollRect::setNormalizedPosition(Vector2 value) {
    setNormalized(0, value.x);
    setNormalized(1, value.y);
}

void ScrollRect::moveContent(Vector2 canvasDelta) {
    RectTransform& c = *content;
    const Transform* parent = c.transform().parent();
    const Vector3 scale = parent ? parent->lossyScale() : Vector3::one();
    // anchoredPosition is in the parent's units: 30 canvas units under a scale of 2 are 15 local
    // ones. A zero scale yields no movement instead of a division by zero.
    const Vector2 local{scale.x != 0 ? canvasDelta.x / scale.x : 0.0f,
                        scale.y != 0 ? canvasDelta.y / scale.y : 0.0f};
    c.setAnchoredPosition(c.anchoredPosition() + local);
}

void ScrollRect::clampContent() {
    if (!content || movementType != MovementType::Clamped) return;
    const Bounds b = bounds();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float minOffset = minOf(b.view, axis) - minOf(b.content, axis);
        const float maxOffset =
            minOf(b.view, axis) + sizeOf(b.view, axis) - (minOf(b.content, axis) + sizeOf(b.content, axis));
        // A negative minOffset means a gap before the content, a positive maxOffset a gap after
        // it. For a view of 0 to 400, content at 50 to 1050 moves by -50 and content at -700 to
        // 300 by 100. Both cannot hold at once, since bounds() makes the content at least
        // view-sized.
        if (minOffset < -kEpsilon) {
            component(offset, axis) = minOffset;
        } else if (maxOffset > kEpsilon) {
            component(offset, axis) = maxOffset;
        }
    }
    if (offset != Vector2::zero()) moveContent(offset);
}

void ScrollRect::onBeginDrag(const PointerEventData& data) {
    if (!content || !isActiveAndEnabled()) return;
    dragging_ = true;
    dragStartPointer_ = canvasPoint(data.position);
    dragStartContent_ = content->anchoredPosition();
}

void ScrollRect::onDrag(const PointerEventData& data) {
    if (!dragging_ || !content || !isActiveAndEnabled()) return;
    Vector2 delta = canvasPoint(data.position) - dragStartPointer_;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Transform* parent = content->transform().parent();
    const Vector3 scale = parent ? parent->lossyScale() : Vector3::one();
    const Vector2 local{scale.x != 0 ? delta.x / scale.x : 0.0f, scale.y != 0 ? delta.y / scale.y : 0.0f};
    // Counted from the drag's start, not from the last event, so pointer travel lost to the clamp
    // does not build up: the content leaves the edge again only when the pointer comes back to
    // where it met it.
    content->setAnchoredPosition(dragStartContent_ + local);
    clampContent();
}

void ScrollRect::onEndDrag(const PointerEventData& /*data*/) {
    dragging_ = false;
}

void ScrollRect::onScroll(float amount) {
    if (!content || !isActiveAndEnabled()) return;
    // Wheel up (positive) shows what lies above or to the left.
    const float step = amount * scrollSensitivity;
    Vector2 delta;
    // With both axes enabled the wheel moves only the vertical one.
    if (vertical) {
        delta.y = -step;
    } else if (horizontal) {
        delta.x = step;
    }
    moveContent(delta);
    clampContent();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // Outside a drag this catches content or a view that was resized or moved by other code;
    // during one, onDrag() clamps.
    if (!dragging_) clampContent();
    const Vector2 now = normalizedPosition();
    // The first frame only records the position. If a listener scrolls the content, the stored
    // value is still the one sent, so the next frame reports the new position.
    if (lastNotified_ && *lastNotified_ != now) onValueChanged.Invoke(now);
    lastNotified_ = now;
}

}  // namespace Engine
