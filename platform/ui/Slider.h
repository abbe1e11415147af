#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along the slider. Setting the
// value (from code or by the pointer) clamps it, rounds it when wholeNumbers is set, and sends the
// value-changed notice only when the value really changes. The fill rectangle's anchors span 0 to the
// value and the handle's anchors sit at it; the pointer maps onto the handle's (else the fill's, else
// the slider's own) parent rectangle.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    void setMinValue(float value);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool value);
    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    void SetValueWithoutNotify(float value) { set(value, false); }
    float normalizedValue() const;
    void setNormalizedValue(float value);
    Direction direction() const { return direction_; }
    void setDirection(Direction value);
    void setFillRect(Ref<RectTransform> rect);
    void setHandleRect(Ref<RectTransform> rect);

    void onPointerDown(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;
    bool dragWithoutThreshold() const override { return true; }
    void OnEnable() override;

private:
    float clampValue(float value) const;
    void set(float value, bool notify);
    void updateVisuals();
    void followPointer(Vector2 screen);
    int axis() const;
    bool reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace Engine
