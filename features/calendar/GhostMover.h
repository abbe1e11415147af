#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace Engine {
class BoxCollider2D;
}

// The tappable figure of a seasonal event: it crosses one world's area once, from outside one side to
// outside the other, and pays gems when tapped.
class GhostMover : public Engine::Component {
public:
    Engine::Vector2 pickupPoint;
    std::string soundName = "fx_creature_drag";
    Engine::Vector2 targetPosition;
    Engine::Ref<Engine::BoxCollider2D> worldBounds;
    float timeLife = 1.5f;  // seconds to cross, and to live
    int indexWorld = 0;
    bool isReversed = false;  // the picture faces the other way

    void Start() override;
    void Update() override;
    void OnMouseDown() override;

private:
    float deltaTime = 0.0f;  // age
};
