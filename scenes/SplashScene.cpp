#include "scenes/SplashScene.h"

#include "game/startup/IntroPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/video/VideoPlayer.h"
#include "scenes/AdsFront.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneRegistry.h"
#include "services/analytics/AnalyticsManager.h"

namespace Scenes {

void buildSplashScene(Engine::Scene& /*scene*/) {
    // The hub first: the consent scene's "policy_signed" already goes through it. The ads front just
    // before it, so the hub's start finds the cross-promotion video to load.
    AdsFront::ensure();
    AnalyticsManager::ensure();
    auto& splash = Engine::Runtime::current().createObject("Splash");
    splash.AddComponent<Engine::VideoPlayer>();
    splash.AddComponent<IntroPlayer>();
    // The intro plays its movie on the video player of its own object.
    SceneBindings& bindings = SceneBindings::on(splash, FirstScene);
    bindings.require("IntroPlayer's VideoPlayer", splash.GetComponent<Engine::VideoPlayer>() != nullptr);
    bindings.report();
}

}  // namespace Scenes
