#include "platform/ui/Button.h"

namespace Engine {

void Button::onPointerClick(const PointerEventData& /*data*/) {
    if (!IsActive() || !IsInteractable()) return;
    auto keep = shared_from_this();  // a listener may destroy the button's object at once
    onClick.Invoke();
}

}  // namespace Engine
