#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/startup/AppleSignIn.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Engine {
class GameObject;
class Image;
class Text;
struct HttpRequest;
}  // namespace Engine

// The loader scene: a connectivity probe and the backend's consent start-up, the game scene loaded
// behind a progress bar with its activation held, the wait for every saved copy and the probe (or the
// time limit), the best copy, and then the Play button (tutorial done) or the game at once. It also
// offers the social-login and Play Games sign-ins, which reload this scene.
class GameLoader final : public Engine::Component {
public:
    static constexpr const char* mainScene = "SceneMain";
    static constexpr const char* loaderScene = "SceneLoader";
    // The wait ends once the clock's whole seconds pass the second of readiness plus this.
    static constexpr int waitSeconds = 5;
    // startWait values besides a time.
    static constexpr int timedOut = -1;
    static constexpr int finished = -2;

    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::Text> fbIdText;
    std::string stringLoading;
    Engine::Ref<Engine::GameObject> uiSplash;
    Engine::Ref<Engine::GameObject> logo_RU;
    Engine::Ref<Engine::GameObject> logo_EN;
    Engine::Ref<Engine::GameObject> uiProgress;
    Engine::Ref<Engine::GameObject> uiPlayButtons;
    Engine::Ref<Engine::GameObject> buttonConnectFB;
    Engine::Ref<Engine::GameObject> buttonConnectGPG;
    Engine::Ref<Engine::GameObject> buttonConnectApple;
    Engine::Ref<Engine::GameObject> textFBWarning;
    std::shared_ptr<Engine::AsyncOperation> asyncLoader;
    // UTC seconds since 1970 after which the wait ends; 0 before the game scene is ready. 64 bits, so
    // that the wait still ends after 2038.
    std::int64_t startWait = 0;
    bool isLoadedScene = false;
    bool doItOnceGPGInit = false;

    // -1 unknown, 1 online, 0 offline.
    int hasInternet() const { return hasInternet_->load(); }

    // GETs the probe page; `callback` gets 1 when that worked, 0 otherwise, on the HTTP thread.
    void checkInternet(std::function<void(int)> callback);
    Engine::Routine LoadGame();
    void dataLoaded();
    void ShowButtonPlay();

    void OnPlayPressed();
    void OnFbConnectPressed();
    void OnAppleConnectPressed();
    void OnGPGConnectPressed();

    void OnCredentialState(const AppleSignIn::Result& result);
    void OnLogin(const AppleSignIn::Result& result);
    void OnCreditals(const AppleSignIn::Result& result);
    void OnError(const AppleSignIn::Result& result);

    // The probe's request for a page address; offline (empty base) when the address is empty.
    static Engine::HttpRequest probeRequest(const std::string& url);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::shared_ptr<Engine::AsyncOperation> preloadMainScene();
    void showProgress(float fill, int percent);
    static std::int64_t secondsSince1970();
    static bool storagesLoaded();
    static void reloadLoader();

    // Shared with the probe's reply, which may come after this loader is gone.
    std::shared_ptr<std::atomic<int>> hasInternet_ = std::make_shared<std::atomic<int>>(-1);
};
