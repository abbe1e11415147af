#pragma once

namespace Engine {
class Transform;
}
namespace Scenes {
class SceneBindings;
}
class UIIngame;

namespace Scenes::SceneMainCheats {

// Builds the testers' tools of the game scene: the cheat buttons in the HUD's hidden "CheatButtons"
// group ("ButtonConsole", "ButtonSomeMoney", ... and "ButtonClose"), the console "HUD/Console" (its
// input line, "Output/Text" and "ButtonClose"), and "ButtonCheats" in the settings window's testers'
// panel, which shows the cheat buttons. Call after the HUD's windows are built.
void build(Engine::Transform& inHud, UIIngame& inUi);

// Lists the console's references for the scene's binding check.
void require(SceneBindings& out, const UIIngame& inUi);

}  // namespace Scenes::SceneMainCheats
