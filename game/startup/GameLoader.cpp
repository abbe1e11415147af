/*
 * Runs the loading screen up to the switch into the main scene. Start sends the internet probe,
 * starts the backend loader and launches LoadGame, which preloads the scene with activation held
 * back and sets a deadline. LateUpdate waits until scene, storages and probe are ready or the
 * deadline passes, then calls dataLoaded once. That either shows the play and connect buttons or
 * enters the game directly. Account sign-ins save and reload the data and then load this scene
 * again.
 */
#include "game/startup/GameLoader.h"

#include <initializer_list>
#include <utility>

#include "core_library/backend/BackendController.h"
#include "core_library/googleplaygames/GPGService.h"
#include "game/audio_text/Localizator.h"
#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/config/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/social/FacebookManager.h"

using com::tamblix::backend::BackendController;
using GameData::GameDataManager;

namespace {

// An unset or vanished object is skipped.
void setActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void GameLoader::Start() {
    GameDataManager::Inst();  // says so when the persistent manager object is missing
    // The callback holds the shared state rather than the loader, so an answer that comes after
    // this scene is gone still has a valid place to go.
    checkInternet([state = hasInternet_](int online) { state->store(online); });
    BackendController::PathApp();
    BackendController::Instance().startLoader(nullptr);

    // The localiser gives every text its language's font when it first starts; on a later visit this
    // scene's texts are new.
    if (Vellicor::Localizator::instance) Vellicor::Localizator::instance->SwitchFont();
    stringLoading = Vellicor::Localizator::GetLoc("sys_loading");
    // Hidden before LoadGame starts, which turns the splash, the progress bar and one logo back
    // on.
    for (const auto* object : {&logo_RU, &logo_EN, &uiSplash, &uiProgress, &uiPlayButtons, &buttonConnectFB})
        setActive(*object, false);
    if (Engine::Text* id = fbIdText.get()) id->gameObject().SetActive(false);
    showProgress(0.0f, 0);
    if (Engine::Text* version = versionText.get())
        version->setText(Vellicor::Localizator::GetLoc("sys_version") + " " +
                         Engine::Runtime::current().device().appVersion());

    StartCoroutine(LoadGame());
    if (!GetComponent<AppleSignIn>()) gameObject().AddComponent<AppleSignIn>();
}

void GameLoader::checkInternet(std::function<void(int)> callback) {
    Engine::Runtime& runtime = Engine::Runtime::current();
    runtime.http().send(probeRequest(runtime.settings().get(Engine::Settings::PROBE_RELEASE_URL)),
                        [callback = std::move(callback)](Engine::HttpResponse response) {
                            // Redirects count as online: 204 and 301 give 1, while 404, 500 or no
                            // reply give 0.
                            const bool online =
                                response.replied() && response.status > 0 && response.status < 400;
                            if (callback) callback(online ? 1 : 0);
                        });
}

// Splits the address into base and path: "h/a?b" becomes "h" and "/a?b", and a bare "h" gets the
// path "/".
Engine::HttpRequest GameLoader::probeRequest(const std::string& url) {
    Engine::HttpRequest request;
    request.method = "GET";
    if (url.empty()) return request;
    const auto scheme = url.find("://");
    const auto hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    // The search starts behind the scheme, whose own slashes would otherwise be taken for the
    // start of the path.
    const auto pathStart = url.find_first_of("/?", hostStart);
    request.base = url.substr(0, pathStart);
    request.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    return request;
}

Engine::Routine GameLoader::LoadGame() {
    asyncLoader = preloadMainScene();
    const bool russian = Vellicor::Localizator::locString == "RU";
    setActive(logo_RU, russian);
    setActive(logo_EN, !russian);
    setActive(uiSplash, true);
    setActive(uiProgress, true);
    // With activation held back, 0.9 is taken as ready. At a progress of 0.5 the bar is filled to
    // about 0.56 and the text says 60%.
    while (!asyncLoader->isDone() && asyncLoader->progress() < 0.9f) {
        const float p = asyncLoader->progress();
        showProgress(p / 0.9f, static_cast<int>(p * 100.0f) + 10);
        co_await Engine::NextFrame{};
    }
    showProgress(1.0f, 100);
    isLoadedScene = true;
    // Until this is set the time limit does not run, so a slow preload does not use up the wait
    // for the storages.
    startWait = secondsSince1970() + waitSeconds;
}

std::shared_ptr<Engine::AsyncOperation> GameLoader::preloadMainScene() {
    auto load = Engine::SceneManager::LoadSceneAsync(mainScene);
    // Stays false until OnPlayPressed, so the main scene cannot replace this one before the data
    // is chosen.
    load->allowSceneActivation = false;
    return load;
}

// Keeps writing the bar after LoadGame has ended; a progress resting at 0.9 gives a full bar and
// 100%.
void GameLoader::Update() {
    if (!asyncLoader || asyncLoader->isDone()) return;
    const float p = asyncLoader->progress();
    showProgress(p + 0.1f, static_cast<int>(p * 100.0f) + 10);
}

// After the routines, so that the frame in which the game scene is ready also ends the wait.
void GameLoader::LateUpdate() {
    if (startWait == finished) return;
    // startWait holds either a deadline in seconds or one of the marks finished and timedOut. With
    // a deadline of 1000, second 1000 still waits and 1001 times out.
    if (startWait > 0 && secondsSince1970() > startWait) startWait = timedOut;
    if (isLoadedScene && storagesLoaded() && hasInternet() != -1) {
        // Marked before the call, so that no later frame runs dataLoaded again.
        startWait = finished;
        dataLoaded();
    } else if (startWait == timedOut) {
        // After the time limit the game goes on with whatever data is held, even if a storage or
        // the probe has not answered.
        startWait = finished;
        dataLoaded();
    }
}

void GameLoader::dataLoaded() {
    if (GameDataManager* coordinator = GameDataManager::Inst()) coordinator->switchBestData();
    const auto data = GameDataManager::LocalData();
    // A player without data or with an unfinished tutorial goes straight into the game and sees no
    // buttons.
    if (data && data->IsTutorialCompleted()) {
        ShowButtonPlay();
    } else {
        OnPlayPressed();
    }
}

void GameLoader::ShowButtonPlay() {
    setActive(uiPlayButtons, true);
    for (const auto* object :
         {&uiProgress, &buttonConnectFB, &textFBWarning, &buttonConnectGPG, &buttonConnectApple})
        setActive(*object, false);
    // A probe that failed or is still unanswered leaves just the play button.
    if (hasInternet() != 1) return;
    const auto data = GameDataManager::LocalData();
    if (!data) return;
    if (!data->FBInfo.isLoggedIn) {
        setActive(buttonConnectFB, true);
        setActive(textFBWarning, true);
    }
    if (!data->GPGSingIn) setActive(buttonConnectGPG, true);
}

void GameLoader::OnPlayPressed() {
    if (GameDataManager* coordinator = GameDataManager::Inst()) {
        coordinator->StartGame(true);
        coordinator->switchBestData();
    }
    // Lets the preloaded scene take over; the data has been settled by the calls above.
    if (asyncLoader) asyncLoader->allowSceneActivation = true;
}

void GameLoader::OnFbConnectPressed() {
    if (!FacebookManager::instance) {
        Engine::Log::error("FacebookManager not present in the scene");
        return;
    }
    FacebookManager::instance->InitiateFBLogin();
}

void GameLoader::OnGPGConnectPressed() {
    // Ignores further presses until the sign-in answers, which clears the flag again.
    if (doItOnceGPGInit) return;
    doItOnceGPGInit = true;
    // The loader may be gone when the answer comes, so it is reached through a checked reference;
    // the data and the scene reload do not depend on it.
    com::tamblix::googleplaygames::GPGService::Inst().SignIn([self = ref<GameLoader>()](bool signedIn) {
        if (GameLoader* loader = self.get()) loader->doItOnceGPGInit = false;
        // Set before the save so that the saved record carries it. A failed sign-in clears it and
        // skips the save, but still reloads.
        if (const auto data = GameDataManager::LocalData()) data->GPGSingIn = signedIn;
        if (GameDataManager* coordinator = GameDataManager::Inst()) {
            if (signedIn) coordinator->save(true);
            coordinator->reload();
        }
        reloadLoader();
    });
}

void GameLoader::OnAppleConnectPressed() {
    Engine::Log::info("GameLoader: Apple sign-in pressed");
    AppleSignIn* apple = GetComponent<AppleSignIn>();
    if (!apple) apple = &gameObject().AddComponent<AppleSignIn>();
    const auto self = ref<GameLoader>();
    apple->SignIn(
        [self](const AppleSignIn::Result& result) {
            if (GameLoader* loader = self.get()) loader->OnLogin(result);
        },
        [self](const AppleSignIn::Result& result) {
            if (GameLoader* loader = self.get()) loader->OnError(result);
        });
}

void GameLoader::OnCredentialState(const AppleSignIn::Result& result) {
    Engine::Log::info("GameLoader: Apple credential state {}", result.credentialState);
}

void GameLoader::OnLogin(const AppleSignIn::Result& result) {
    if (!result.error.empty()) {
        Engine::Log::info("GameLoader: Apple sign-in failed: {}", result.error);
        return;
    }
    Engine::Log::info("GameLoader: Apple sign-in as {}", result.userId);
    // The id goes into the record before the forced save, and the reload follows so that the
    // storages are read with it already stored.
    if (const auto data = GameDataManager::LocalData()) data->AppleId = result.userId;
    if (GameDataManager* coordinator = GameDataManager::Inst()) {
        coordinator->save(true);
        coordinator->reload();
    }
    reloadLoader();
}

void GameLoader::OnCreditals(const AppleSignIn::Result& result) {
    Engine::Log::info("GameLoader: Apple credentials of {}", result.userId);
}

void GameLoader::OnError(const AppleSignIn::Result& result) {
    Engine::Log::info("GameLoader: Apple sign-in error: {}", result.error);
}

// Needs stringLoading, which Start fills before its first call here.
void GameLoader::showProgress(float fill, int percent) {
    if (Engine::Image* image = progressImage.get()) image->setFillAmount(fill);
    if (Engine::Text* text = progressText.get())
        text->setText(stringLoading + ": " + std::to_string(percent) + "%");
}

std::int64_t GameLoader::secondsSince1970() {
    return static_cast<std::int64_t>(Engine::Clock::current().unixSeconds());
}

bool GameLoader::storagesLoaded() {
    const PersistentDataManager* manager = PersistentDataManager::existing();
    const GameDataManager* coordinator = manager ? manager->coordinator() : nullptr;
    // Without a coordinator there is nothing to wait for.
    return !coordinator || coordinator->isLoaded;
}

// Begins the loader scene anew, so that its Start runs again and the buttons are chosen from the
// changed data.
void GameLoader::reloadLoader() {
    Engine::SceneManager::LoadScene(loaderScene);
}
