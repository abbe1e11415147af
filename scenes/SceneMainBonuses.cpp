#include "scenes/SceneMainBonuses.h"

namespace Scenes::SceneMainBonuses {

void build(Engine::Transform& /*inHud*/,
           const std::vector<Engine::Ref<Engine::BoxCollider2D>>& /*inWorldAreas*/) {}

}  // namespace Scenes::SceneMainBonuses
