#pragma once

namespace Engine {
class Transform;
}
class ComboLine;
class UIIngame;

namespace Scenes::SceneMainCombo {

// Builds the tap combo bar under the HUD and binds it to the HUD.
ComboLine& build(Engine::Transform& inHud, UIIngame& inUi);

}  // namespace Scenes::SceneMainCombo
