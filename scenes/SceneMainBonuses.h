#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace Engine {
class BoxCollider2D;
class Transform;
}  // namespace Engine

namespace Scenes {
class SceneBindings;
}

namespace Scenes::SceneMainBonuses {

// Builds the board bonus pickups in the world areas and their cooldown widgets over the HUD's bottom bar,
// and adds what it binds to the scene's binding list.
void build(SceneBindings& outBindings, Engine::Transform& inBottomBar,
           const std::vector<Engine::Ref<Engine::BoxCollider2D>>& inWorldAreas);

}  // namespace Scenes::SceneMainBonuses
