#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/DeferredWork.h"
#include "platform/sdk/playgames/PlayGames.h"

namespace Engine {
class Clock;
}

namespace com::tamblix::googleplaygames {

class GPGLoad;
class GPGSave;

// The game's door to Play Games: one-time set-up, sign-in, and the reading and writing of a named saved
// game (snapshot) as bytes, opened with the conflicts resolved by the longest played time. Without a
// name the player picks a saved game in the selection screen.
//
// Main thread only. Every answer comes on the main thread on a later frame, never inside the call,
// through the running engine's deferred work, so frames must run; answers still on their way when the
// service goes away are dropped. Failures answer false or no bytes; nothing throws and nothing is
// retried.
class GPGService {
public:
    using SignInCallback = std::function<void(bool signedIn)>;
    using BytesCallback = std::function<void(std::optional<std::vector<std::uint8_t>> bytes)>;
    using SaveCallback = std::function<void(bool saved)>;

    // `clock`: the date of the saved games' descriptions; null: the running engine's.
    explicit GPGService(std::unique_ptr<Engine::PlayGames> inPlayGames,
                        const Engine::Clock* inClock = nullptr);
    ~GPGService();
    GPGService(const GPGService&) = delete;
    GPGService& operator=(const GPGService&) = delete;

    // The process's service: the installed one, else one made on first use over the folder stand-in that
    // the running engine's settings name.
    static GPGService& Inst();
    static GPGService& Install(std::unique_ptr<Engine::PlayGames> inPlayGames,
                               const Engine::Clock* inClock = nullptr);
    static void Uninstall();

    // Once: configures the client with saved games and makes it the social platform.
    void InitGpg();
    void SignIn(SignInCallback inCallback);
    void SignOut();
    void Load(std::optional<std::string> inFilename, BytesCallback inCallback);
    // `inPlayedTime` becomes the saved game's played time, which decides conflicts.
    void Save(std::optional<std::string> inFilename, std::vector<std::uint8_t> inData,
              SaveCallback inCallback, std::chrono::milliseconds inPlayedTime = std::chrono::milliseconds(0));

    bool authenticated() const { return playGames_->authenticated(); }

    bool isWaitingForAuth = false;
    bool isInitGPG = false;
    const std::unique_ptr<GPGLoad> loadInst;
    const std::unique_ptr<GPGSave> saveInst;

    // For the two flows.
    Engine::PlayGames& playGames() const { return *playGames_; }
    const Engine::Clock& clock() const;
    // Runs `inWork` on the main thread on a later frame. Main thread only.
    void later(Engine::DeferredWork::Work inWork);
    // A callback for the Play Games client, called on any thread, that brings its answer to the main
    // thread of the engine that was running when the callback was made.
    template <class... A>
    std::function<void(A...)> relay(std::type_identity_t<std::function<void(A...)>> inAnswer) {
        return [queue = mainThreadWork(), owner = std::weak_ptr<const void>(lifetime_), inAnswer](A... args) {
            if (const auto q = queue.lock())
                q->post(owner,
                        [inAnswer, ... args = std::move(args)]() mutable { inAnswer(std::move(args)...); });
        };
    }

private:
    // The running engine's deferred work, or an empty handle (and an error line) without one.
    static std::weak_ptr<Engine::DeferredWork> mainThreadWork();

    std::unique_ptr<Engine::PlayGames> playGames_;
    const Engine::Clock* clock_;
    // Every answer is bound to it, so that none reaches a service that is gone.
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace com::tamblix::googleplaygames
