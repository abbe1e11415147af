#include "scenes/SplashScene.h"

#include "game/startup/IntroPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/video/VideoPlayer.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneRegistry.h"

namespace Scenes {

void buildSplashScene(Engine::Scene& /*scene*/) {
    auto& splash = Engine::Runtime::current().createObject("Splash");
    splash.AddComponent<Engine::VideoPlayer>();
    splash.AddComponent<IntroPlayer>();
    // The intro plays its movie on the video player of its own object.
    SceneBindings& bindings = SceneBindings::on(splash, FirstScene);
    bindings.require("IntroPlayer's VideoPlayer", splash.GetComponent<Engine::VideoPlayer>() != nullptr);
    bindings.report();
}

}  // namespace Scenes
