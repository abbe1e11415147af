#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/UiEvent.h"

namespace Engine {

class RectTransform;

// A scroll view: `content` moves inside `viewport` (by default the scroll view's own rectangle), which
// also cuts what is drawn and hit. Dragging moves the content with the pointer; the mouse wheel over
// the view scrolls it by scrollSensitivity canvas units per wheel step. There is no inertia or elastic
// overshoot: with Clamped movement the content always stays within its bounds.
//
// normalizedPosition runs 0..1 per axis: x 0 shows the content's left edge, y 1 shows its top edge
// (y 0 its bottom). Content smaller than the view counts as view-sized, grown away from its pivot.
// onValueChanged is sent once a frame (in LateUpdate) when the position has changed.
class ScrollRect : public Component, public DragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 60.0f;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalized(0); }
    void setHorizontalNormalizedPosition(float value) { setNormalized(0, value); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void setVerticalNormalizedPosition(float value) { setNormalized(1, value); }
    // The viewport, or the scroll view's own rectangle.
    RectTransform& viewRect() const;
    // Content moves only while dragged or scrolled, so there is no movement to stop.
    void StopMovement() {}

    // Called by the event system.
    void onBeginDrag(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;
    void onEndDrag(const PointerEventData& data) override;
    void onScroll(float amount);

    void LateUpdate() override;

private:
    struct Bounds {
        Rect view, content;
    };
    Bounds bounds() const;
    float normalized(int axis) const;
    void setNormalized(int axis, float value);
    void moveContent(Vector2 canvasDelta);
    void clampContent();
    Vector2 canvasPoint(Vector2 screen) const;

    bool dragging_ = false;
    Vector2 dragStartPointer_;
    Vector2 dragStartContent_;
    std::optional<Vector2> lastNotified_;
};

}  // namespace Engine
