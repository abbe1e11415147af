#pragma once

namespace Engine {
class Scene;
}

namespace Scenes {

// The first scene: the splash movie, then on to consent or the loader.
void buildSplashScene(Engine::Scene& scene);

}  // namespace Scenes
