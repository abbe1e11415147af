/*
 * Starts the splash movie and sets off the move to the next scene, without making either wait for
 * the other. Start loads that scene directly, or leaves it to the tracking prompt's callback when
 * the prompt is due.
 */
#include "game/startup/IntroPlayer.h"

#include <memory>

#include "core_library/backend/BackendController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"
#include "platform/video/VideoPlayer.h"

using com::tamblix::backend::BackendController;

void IntroPlayer::LoadNextScene() {
    const bool ask = BackendController::Instance().policyRepositories->needRequest();
    Engine::SceneManager::LoadSceneAsync(ask ? policyScene : loaderScene);
}

void IntroPlayer::Start() {
    Engine::PublisherSdk& publisher = Engine::SdkHost::ensure().publisher();
    if (publisher.shouldShowTrackingPrompt()) {
        // Whatever the answer, and however often an SDK calls back, the game moves on once.
        publisher.showTrackingPrompt([moved = std::make_shared<bool>(false)](Engine::TrackingAuthorization) {
            if (*moved) return;
            *moved = true;
            // LoadNextScene is static, so the callback holds no pointer to this component and does
            // not need it to be alive.
            LoadNextScene();
        });
    } else {
        LoadNextScene();
    }
    playMovie();
}

void IntroPlayer::playMovie() {
    auto* video = GetComponent<Engine::VideoPlayer>();
    // A missing player costs only the movie: by now the scene change is already requested or left
    // to the prompt.
    if (!video) {
        Engine::Log::error("IntroPlayer: no VideoPlayer on {}", gameObject().path());
        return;
    }
    video->url = movie;
    video->isLooping = false;
    video->presentation = {Engine::VideoAspectRatio::FitInside, Engine::Color::black()};
    video->Play();
}
