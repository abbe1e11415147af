#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Small helpers for scene objects.
class GOU {
public:
    // Activates the object and hands it back, for chained calls.
    static Engine::GameObject& setActiveTrue(Engine::GameObject& inObject);
    // Shows or hides an object that a scene may have left unbound.
    static void setActive(const Engine::Ref<Engine::GameObject>& inObject, bool inValue);
    static bool isActive(const Engine::Ref<Engine::GameObject>& inObject);
};
