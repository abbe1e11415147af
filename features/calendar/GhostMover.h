#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class BoxCollider2D;
}

// The tappable creature of a seasonal event, wandering in one world.
class GhostMover : public Engine::Component {
public:
    Engine::Ref<Engine::BoxCollider2D> worldBounds;
    int indexWorld = 0;
};
