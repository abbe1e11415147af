/*
 * Connects a control to the runtime's event system, which holds the selection; the control keeps
 * no selected flag of its own and compares its object with the current one when it needs to know.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace Engine {

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.get()) return g;
    return gameObject().GetComponent<Graphic>();
}

EventSystem& Selectable::eventSystem() const {
    return gameObject().runtime().system<EventSystem>();
}

void Selectable::setInteractable(bool value) {
    interactable_ = value;
    // Only the holder clears the selection, so switching off another control leaves it alone.
    if (!value && eventSystem().currentSelectedGameObject() == &gameObject())
        eventSystem().SetSelectedGameObject(nullptr);
}

void Selectable::Select() {
    eventSystem().SetSelectedGameObject(&gameObject());
}

void Selectable::onPointerDown(const PointerEventData& /*data*/) {
    if (IsInteractable()) Select();
}

void Selectable::OnDisable() {
    if (eventSystem().currentSelectedGameObject() == &gameObject())
        eventSystem().SetSelectedGameObject(nullptr);
}

}  // namespace Engine
