/*
 * Turns presses, drags and calls from code into one stored value and shows it through the anchors
 * of the fill and handle. The pointer path runs from followPointer through setNormalizedValue to
 * set, which clamps, stores, redraws and then notifies. Redrawing reads only the stored fields, so
 * a setter must store its field before it calls updateVisuals.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Engine {
namespace {

void setAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

float Slider::clampValue(float value) const {
    if (std::isnan(value)) value = minValue_;
    // std::clamp needs its lower bound first, so the limits are sorted: minValue_ may exceed
    // maxValue_, for instance while both are being changed one after the other.
    float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::set(float value, bool notify) {
    const float v = clampValue(value);
    // Compared after clamping, so pushing past a limit the value already sits at neither redraws
    // nor notifies.
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) {
        // Holds the slider alive until Invoke returns, even if a listener drops the last other
        // reference to it.
        auto keep = shared_from_this();
        onValueChanged.Invoke(value_);
    }
}

void Slider::setMinValue(float value) {
    minValue_ = value;
    set(value_, true);
    // Needed even when set returns early: with range 0 to 10 and value 5, raising the minimum to 2
    // keeps the value but moves its fraction from 0.5 to 0.375.
    updateVisuals();
}

void Slider::setMaxValue(float value) {
    maxValue_ = value;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool value) {
    wholeNumbers_ = value;
    set(value_, true);
    updateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start of the slider.
    if (std::abs(maxValue_ - minValue_) < 1e-6f) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float value) {
    setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::setDirection(Direction value) {
    direction_ = value;
    updateVisuals();
}

void Slider::setFillRect(Ref<RectTransform> rect) {
    fillRect_ = std::move(rect);
    updateVisuals();
}

void Slider::setHandleRect(Ref<RectTransform> rect) {
    handleRect_ = std::move(rect);
    updateVisuals();
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::updateVisuals() {
    const float v = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 min = fill->anchorMin(), max = fill->anchorMax();
        // Only the sliding axis is changed; the other keeps its anchors. At a fraction of 0.25 a
        // reversed slider has v = 0.75, so the fill spans 0.75 to 1.
        setAxis(min, axis(), reversed() ? v : 0.0f);
        setAxis(max, axis(), reversed() ? 1.0f : v);
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 min = handle->anchorMin(), max = handle->anchorMax();
        setAxis(min, axis(), v);
        setAxis(max, axis(), v);
        handle->setAnchors(min, max);
    }
}

void Slider::followPointer(Vector2 screen) {
    const RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect_.get()) area = handle->parentRectTransform();
    if (!area)
        if (RectTransform* fill = fillRect_.get()) area = fill->parentRectTransform();
    if (!area) area = &RectTransform::of(gameObject());
    const Rect r = area->screenRect();
    const float length = axis() == 0 ? r.width : r.height;
    if (length <= 0) return;
    const float t = std::clamp(((axis() == 0 ? screen.x - r.x : screen.y - r.y)) / length, 0.0f, 1.0f);
    // With an area starting at x = 100 and 200 wide, a pointer at 150 gives t = 0.25, which
    // RightToLeft turns into 0.75.
    setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::onPointerDown(const PointerEventData& data) {
    Selectable::onPointerDown(data);
    if (IsActive() && IsInteractable()) followPointer(data.position);
}

void Slider::onDrag(const PointerEventData& data) {
    if (IsActive() && IsInteractable()) followPointer(data.position);
}

void Slider::OnEnable() {
    updateVisuals();
}

}  // namespace Engine
