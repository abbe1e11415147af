#pragma once

#include <optional>
#include <string>

#include "platform/math/Vector2.h"

namespace Engine {

class GameObject;

// What scripted runs read from a UI object: its text (of an InputField, else of a Text), whether its
// control is interactable, the fill of its Image, and the screen point a click aims at (the centre of
// its rectangle). Each is empty when the object has no such component.
class UiInspect {
public:
    struct Info {
        std::optional<std::string> text;
        std::optional<bool> interactable;
        std::optional<float> fill;
    };

    static Info inspect(const GameObject& object);
    static std::optional<Vector2> clickPoint(const GameObject& object);
};

}  // namespace Engine
