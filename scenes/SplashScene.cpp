#include "scenes/SplashScene.h"

#include "game/startup/IntroPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/video/VideoPlayer.h"

namespace Scenes {

void buildSplashScene(Engine::Scene& /*scene*/) {
    auto& splash = Engine::Runtime::current().createObject("Splash");
    splash.AddComponent<Engine::VideoPlayer>();
    splash.AddComponent<IntroPlayer>();
}

}  // namespace Scenes
