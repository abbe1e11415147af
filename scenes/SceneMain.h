#pragma once

namespace Engine {
class Scene;
}

namespace Scenes {

inline constexpr const char* SceneMainName = "SceneMain";

// Builds the game scene: the board, its controller, templates and balance values, and the HUD.
void buildSceneMain(Engine::Scene& scene);

}  // namespace Scenes
