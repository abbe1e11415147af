#include "scenes/SplashScene.h"

#include "platform/core/Scene.h"

namespace Scenes {

void buildSplashScene(Engine::Scene& /*scene*/) {}

}  // namespace Scenes
