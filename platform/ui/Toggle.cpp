/*
 * Keeps the on/off state, its check mark and its group in step. Clicks and code both end in set,
 * which stores the new state, lets the group correct it, redraws, and only then notifies.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Engine {

void Toggle::setGraphic(Ref<Graphic> graphic) {
    graphic_ = std::move(graphic);
    updateGraphic();
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
    // The old group is left first, so the toggle is never listed in two groups.
    group_ = group ? group->ref<ToggleGroup>() : Ref<ToggleGroup>();
    if (group) {
        group->registerToggle(*this);
        if (isOn_ && IsActive()) group->notifyToggleOn(*this, true);
    }
}

void Toggle::set(bool value, bool notify) {
    const bool was = isOn_;
    // Stored before the group is asked, because AnyTogglesOn and the other toggles read it. When
    // the last toggle on is switched off, AnyTogglesOn is false and isOn_ goes back to true; it
    // then equals `was`, so no notice is sent.
    isOn_ = value;
    ToggleGroup* group = group_.get();
    if (group && group->isActiveAndEnabled() && IsActive()) {
        // The group keeps one toggle on unless it allows none.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            isOn_ = true;
            group->notifyToggleOn(*this, notify);
        }
    }
    updateGraphic();
    if (notify && isOn_ != was) {
        auto keep = shared_from_this();
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::updateGraphic() {
    if (Graphic* g = graphic_.get()) g->setCanvasAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::onPointerClick(const PointerEventData& /*data*/) {
    if (!IsActive() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnEnable() {
    updateGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.get()) group->unregisterToggle(*this);
}

}  // namespace Engine
