/*
 * Keeps one process-wide service in a mutex-guarded slot and carries answers from the Play Games
 * client over to the main thread. A request wraps its callback with relay(), which takes the
 * engine's deferred-work handle at once through mainThreadWork(); the client's answer is posted
 * there and runs on a later frame. Answers known without asking the client use later() and the
 * same queue. Set-up is lazy: SignIn() runs InitGpg() before it touches the client. Load() and
 * Save() hand over to loadInst and saveInst, which hold a way back to this service.
 */
#include "core_library/googleplaygames/GPGService.h"

#include <mutex>
#include <utility>

#include "core_library/googleplaygames/GPGLoad.h"
#include "core_library/googleplaygames/GPGSave.h"
#include "platform/config/Settings.h"
#include "platform/core/MainThreadCheck.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/log/Log.h"
#include "platform/sdk/playgames/FolderPlayGames.h"
#include "platform/time/Clock.h"

namespace com::tamblix::googleplaygames {
namespace {

// The mutex guards the pointer, not the use of the service: a reference from Inst() or Install()
// is valid only until the next Install() or Uninstall().
struct Slot {
    std::mutex mutex;
    std::unique_ptr<GPGService> service;
};

Slot& installed() {
    static Slot slot;
    return slot;
}

std::unique_ptr<Engine::PlayGames> standInOfTheRunningEngine() {
    // Without an engine there are no settings or persistent path to read, so the options come from
    // defaults.
    if (!Engine::Runtime::hasCurrent()) {
        Engine::Log::warning(
            "GPGService used without a running engine; it keeps its saved games in the "
            "default data folder");
        Engine::FolderPlayGames::Options options;
        options.folder = Engine::Files::defaultDataPath() + "/playgames";
        return std::make_unique<Engine::FolderPlayGames>(std::move(options));
    }
    auto& runtime = Engine::Runtime::current();
    auto options = Engine::FolderPlayGames::Options::fromSettings(runtime.settings(),
                                                                  runtime.files().persistentDataPath());
    // The engine is looked up at each call because the process-wide service can outlive the engine
    // it was made under; the system clock then takes over.
    options.now = [] {
        return Engine::Runtime::hasCurrent() ? Engine::Clock::current().unixSeconds()
                                             : Engine::SystemClock().unixSeconds();
    };
    return std::make_unique<Engine::FolderPlayGames>(std::move(options));
}

}  // namespace

// Members are built in declaration order, so both flows receive *this before playGames_ and clock_
// are set; their constructors may keep the reference but must not use those two.
GPGService::GPGService(std::unique_ptr<Engine::PlayGames> inPlayGames, const Engine::Clock* inClock)
    : loadInst(std::make_unique<GPGLoad>(*this)),
      saveInst(std::make_unique<GPGSave>(*this)),
      playGames_(std::move(inPlayGames)),
      clock_(inClock) {}

GPGService::~GPGService() {
    // The client first: its thread may still be answering into the queue.
    playGames_.reset();
}

GPGService& GPGService::Inst() {
    auto& slot = installed();
    std::lock_guard lock(slot.mutex);
    if (!slot.service) slot.service = std::make_unique<GPGService>(standInOfTheRunningEngine());
    return *slot.service;
}

GPGService& GPGService::Install(std::unique_ptr<Engine::PlayGames> inPlayGames,
                                const Engine::Clock* inClock) {
    auto made = std::make_unique<GPGService>(std::move(inPlayGames), inClock);
    auto& slot = installed();
    // Declared before the lock, so it is destroyed after the mutex is released: the old service's
    // destructor, which tears down its client, never runs under the lock.
    std::unique_ptr<GPGService> previous;
    std::lock_guard lock(slot.mutex);
    previous = std::exchange(slot.service, std::move(made));
    return *slot.service;
}

void GPGService::Uninstall() {
    auto& slot = installed();
    std::unique_ptr<GPGService> previous;
    std::lock_guard lock(slot.mutex);
    previous = std::move(slot.service);
}

void GPGService::InitGpg() {
    if (isInitGPG) return;
    Engine::Log::info("GPG initGPG start");
    playGames_->initialize({.savedGames = true, .debugLog = true});
    playGames_->activate();
    // Set last, and not reset by SignOut(), so a later SignIn() goes straight to authentication.
    isInitGPG = true;
    Engine::Log::info("GPG initGPG end");
}

void GPGService::SignIn(SignInCallback inCallback) {
    InitGpg();
    Engine::Log::info("GPG signIn()");
    if (isWaitingForAuth || playGames_->authenticated()) {
        Engine::Log::info("GPG signIn() (!isWaitingForAuth && !Social.localUser.authenticated) false");
        // While a sign-in waits the player is not signed in yet, whatever the platform's thread has
        // already decided: its answer reaches the game only with the first caller's.
        later([inCallback, signedIn = !isWaitingForAuth && playGames_->authenticated()] {
            if (inCallback) inCallback(signedIn);
        });
        return;
    }
    // Raised before the client is asked, so a second SignIn() made meanwhile takes the branch
    // above and answers false instead of starting another authentication.
    isWaitingForAuth = true;
    // Capturing this is allowed because relay() ties the answer to lifetime_, which ends with the
    // service.
    playGames_->authenticate(relay<bool>([this, inCallback](bool signedIn) {
        Engine::Log::info("GPG signIn() Social.localUser.Authenticate: {}", signedIn ? "True" : "False");
        // Cleared before the callback runs, so the callback may call SignIn() again, for instance
        // after a refusal.
        isWaitingForAuth = false;
        if (inCallback) inCallback(signedIn);
    }));
}

void GPGService::SignOut() {
    playGames_->signOut();
}

void GPGService::Load(std::optional<std::string> inFilename, BytesCallback inCallback) {
    Engine::Log::info("GPG load()");
    loadInst->Load(std::move(inFilename), std::move(inCallback));
}

void GPGService::Save(std::optional<std::string> inFilename, std::vector<std::uint8_t> inData,
                      SaveCallback inCallback, std::chrono::milliseconds inPlayedTime) {
    Engine::Log::info("GPG save()");
    saveInst->Save(std::move(inFilename), std::move(inData), std::move(inCallback), inPlayedTime);
}

const Engine::Clock& GPGService::clock() const {
    // A null clock_ is resolved at each call, so the service follows whichever clock is current.
    if (clock_) return *clock_;
    return Engine::Clock::current();
}

void GPGService::later(Engine::DeferredWork::Work inWork) {
    if (const auto queue = mainThreadWork().lock()) queue->post(lifetime_, std::move(inWork));
}

// Runs when a callback is made, not when it is answered. The client's thread then needs only the
// captured handle and never asks for the current engine. The handle is weak, so a callback the
// client still holds does not keep the queue alive.
std::weak_ptr<Engine::DeferredWork> GPGService::mainThreadWork() {
    if (!Engine::Runtime::hasCurrent()) {
        Engine::Log::error(
            "GPGService: an answer is dropped: answers need a running engine to reach the game");
        return {};
    }
    auto& runtime = Engine::Runtime::current();
    Engine::MainThreadCheck::require(runtime.isMainThread(),
                                     "GPGService (a client thread answers through relay())");
    return runtime.deferredWork().handle();
}

}  // namespace com::tamblix::googleplaygames
