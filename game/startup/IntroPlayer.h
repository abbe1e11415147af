#pragma once

#include "platform/core/Component.h"

// The splash scene: the tracking-permission prompt when the publisher's SDK wants it, the splash movie
// on a video player of the same object, then on to the consent scene while consent must be asked, else
// to the loader.
class IntroPlayer final : public Engine::Component {
public:
    static constexpr const char* movie = "SplashScreen.mp4";
    static constexpr const char* policyScene = "ScenePolicy";
    static constexpr const char* loaderScene = "SceneLoader";

    // Loads the consent scene or the loader, asynchronously.
    static void LoadNextScene();

    void Start() override;

private:
    void playMovie();
};
