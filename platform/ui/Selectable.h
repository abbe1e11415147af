#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace Engine {

class EventSystem;
class Graphic;

// Base of the controls the pointer works (buttons, toggles, sliders, input fields). The event system
// sends a press to the nearest enabled control at or above the topmost graphic under the pointer; a
// control that is not interactable still takes (and so blocks) the press but does nothing with it.
// Pressing an interactable control selects it.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    // A control made non-interactable while selected gives up the selection.
    void setInteractable(bool value);
    bool IsInteractable() const { return interactable_; }
    bool IsActive() const { return isActiveAndEnabled(); }
    // The graphic that shows the control's state; by default the one on the same object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Ref<Graphic> graphic) { targetGraphic_ = std::move(graphic); }

    // Makes this control the event system's selection.
    void Select();

    // Called by the event system.
    virtual void onPointerDown(const PointerEventData& data);
    virtual void onPointerUp(const PointerEventData& /*data*/) {}
    virtual void onPointerClick(const PointerEventData& /*data*/) {}
    virtual void onSelect() {}
    virtual void onDeselect() {}

    // A control that goes away gives up the selection.
    void OnDisable() override;

protected:
    EventSystem& eventSystem() const;

private:
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
};

}  // namespace Engine
