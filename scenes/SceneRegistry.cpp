#include "scenes/SceneRegistry.h"

#include "platform/core/Runtime.h"
#include "scenes/SplashScene.h"

namespace Scenes {

void registerAll(Engine::Runtime& runtime) {
    runtime.registerScene(FirstScene, buildSplashScene);
}

}  // namespace Scenes
