#pragma once

namespace Engine {
class Scene;
}

namespace Scenes {

// "ScenePolicy": the consent screen, with the loader scene loading behind it.
void buildPolicyScene(Engine::Scene& scene);

}  // namespace Scenes
