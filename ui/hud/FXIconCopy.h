#pragma once

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

// Copies of the HUD's effect objects. The engine instantiates templates, not scene objects, so a copy
// is built from what an effect icon is made of: transforms, layout rectangles, images, children and the
// skin card's picture binding.
class FXIconCopy {
public:
    // A copy of inPrototype under inParent, its pivot at inPosition (canvas units).
    static Engine::GameObject& Instantiate(const Engine::GameObject& inPrototype, Engine::Vector3 inPosition,
                                           Engine::Transform* inParent);

private:
    static void copyInto(const Engine::GameObject& inFrom, Engine::GameObject& inTo, bool inIsRoot);
    static void copyRect(const Engine::GameObject& inFrom, Engine::GameObject& inTo, bool inIsRoot);
    static void copyImage(const Engine::GameObject& inFrom, Engine::GameObject& inTo);
    static void copySkinCard(const Engine::GameObject& inFrom, Engine::GameObject& inTo);
};
