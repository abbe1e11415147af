/*
 * Ties each scene name to the function that builds it, so the runtime can build a scene by name; a
 * new scene needs a line in registerAll before it can be loaded.
 */
#include "scenes/SceneRegistry.h"

#include "platform/core/Runtime.h"
#include "scenes/LoaderScene.h"
#include "scenes/PlanetScene.h"
#include "scenes/PolicyScene.h"
#include "scenes/SceneMain.h"
#include "scenes/SplashScene.h"

namespace Scenes {

void registerAll(Engine::Runtime& runtime) {
    runtime.registerScene(FirstScene, buildSplashScene);
    runtime.registerScene(SceneMainName, buildSceneMain);
    runtime.registerScene("ScenePolicy", buildPolicyScene);
    runtime.registerScene("SceneLoader", buildLoaderScene);
    runtime.registerScene(ScenePlanetName, buildPlanetScene);
}

}  // namespace Scenes
