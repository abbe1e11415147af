#pragma once

namespace Engine {
class Scene;
}

namespace Scenes {

// "SceneLoader": the persistent manager object and the localiser (woken in that order, before the
// loader starts), the social login, and the loading screen with its Play and sign-in buttons.
void buildLoaderScene(Engine::Scene& scene);

}  // namespace Scenes
