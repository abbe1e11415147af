#pragma once

class UIMessageQuest;

namespace Engine {
class Transform;
}

namespace Scenes {
class SceneBindings;
}

namespace Scenes::SceneMainQuests {

// The quest popup under the HUD's windows.
UIMessageQuest& popup(Engine::Transform& inWindows);
void require(SceneBindings& out, const UIMessageQuest* inPopup);

}  // namespace Scenes::SceneMainQuests
