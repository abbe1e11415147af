#pragma once

#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/math/Vector2.h"

namespace Engine {

class BoxCollider2D;
class GameObject;
class Input;
class Runtime;

// Sends the mouse hooks of Component to the topmost 2D collider under pointer 0: down when pressed on
// it, drag every frame while held, up to the object that got the down wherever the pointer is (and
// up-as-button when released over that same collider). A system of the runtime, made by the first
// collider, stepped right after the frame's input events and after the UI's. Topmost: the highest sorting
// layer and order of the object's sprite, then the lower z, then the later object in the hierarchy.
class PointerRouter final : public EngineSystem {
public:
    PointerRouter() : EngineSystem(Order::PointerRouting) {}

    void process(Runtime& runtime, Input& input);
    void onInput(Runtime& runtime, Input& input) override { process(runtime, input); }

    // The topmost enabled collider containing the world point, or null.
    static BoxCollider2D* hit(Runtime& runtime, Vector2 world);
    GameObject* captured() const;

private:
    std::weak_ptr<GameObject> captured_;
};

}  // namespace Engine
