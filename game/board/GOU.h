#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
}

// Small helpers for scene objects.
class GOU {
public:
    // Activates the object and hands it back, for chained calls.
    static Engine::GameObject& setActiveTrue(Engine::GameObject& inObject);
    // Shows or hides an object that a scene may have left unbound.
    static void setActive(const Engine::Ref<Engine::GameObject>& inObject, bool inValue);
    static bool isActive(const Engine::Ref<Engine::GameObject>& inObject);
    // Writes a text that a scene may have left unbound.
    static void setText(const Engine::Ref<Engine::Text>& inText, std::string inValue);
};
