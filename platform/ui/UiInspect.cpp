/*
 * Reads a UI object's state through its components without changing it; a missing component leaves
 * the matching result empty.
 */
#include "platform/ui/UiInspect.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Engine {

UiInspect::Info UiInspect::inspect(const GameObject& object) {
    Info info;
    // The InputField wins when both are present, so its own text is reported and not that of a
    // Text on the same object.
    if (const auto* field = object.GetComponent<InputField>()) {
        info.text = field->text();
    } else if (const auto* text = object.GetComponent<Text>()) {
        info.text = text->text();
    }
    if (const auto* selectable = object.GetComponent<Selectable>())
        info.interactable = selectable->interactable();
    if (const auto* image = object.GetComponent<Image>()) info.fill = image->fillAmount();
    return info;
}

std::optional<Vector2> UiInspect::clickPoint(const GameObject& object) {
    const auto* rt = object.GetComponent<RectTransform>();
    // Without a rectangle there is no point to aim at, so callers must check the result before
    // clicking.
    if (!rt) return std::nullopt;
    return rt->screenRect().center();
}

}  // namespace Engine
