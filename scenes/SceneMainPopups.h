#pragma once

class UIIngame;

namespace Engine {
class Transform;
}

namespace Scenes {
class SceneBindings;
}

namespace Scenes::SceneMainPopups {

// Every popup of the game scene under the HUD's windows, bound into the HUD's popup fields.
void build(Engine::Transform& inWindows, UIIngame& ui);
// What the popups' builder binds inside them.
void require(SceneBindings& out, const UIIngame& hud);

}  // namespace Scenes::SceneMainPopups
