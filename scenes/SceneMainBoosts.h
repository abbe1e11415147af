#pragma once

class UIBoosts;
class UIIngame;
class UIMergerSpeedup;
class UIResetWorld;
class UIX2Window;

namespace Engine {
class Transform;
}

namespace Scenes {
class SceneBindings;
}

namespace Scenes::SceneMainBoosts {

// The boosts, x2, merger speed-up and world-reset windows under the HUD's windows; binds them on `ui`.
void build(Engine::Transform& inWindows, UIIngame& ui);
void require(SceneBindings& out, const UIIngame& ui);

}  // namespace Scenes::SceneMainBoosts
