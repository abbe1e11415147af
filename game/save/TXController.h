#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "game/save/AGameDataController.h"
#include "game/save/RemoteLifeline.h"

namespace com::tamblix::backend {
class BackendController;
}

namespace GameData::Controllers {

// The maker's backend. Its load runs on a loader thread of its own: it waits for the backend client's
// user id, asks for the stored text and asks again, with a growing pause, while the replies cannot be
// read. It takes a save only after its own load succeeded, and only with at least the play time of the
// copy it holds. Replies arrive on the HTTP client's dispatcher thread; no pause ever happens there.
//
// The backend client must outlive the storage (or its shutdown).
class TXController final : public AGameDataController {
public:
    using Backend = com::tamblix::backend::BackendController;
    using BackendSource = std::function<Backend&()>;

    struct Timing {
        std::chrono::milliseconds firstPause{1};
        std::chrono::milliseconds userIdPoll{1000};  // while the backend client has no user id
        std::chrono::milliseconds retryFirst{2000};  // after an unreadable reply, doubled each time
        std::chrono::milliseconds retryCap{30000};
        std::chrono::milliseconds replyLimit{60000};  // a reply that never comes counts as unreadable
    };

    // The process's backend client (BackendController::Instance) and the game's pauses.
    explicit TXController(StorageCallback inCallback);
    TXController(StorageCallback inCallback, BackendSource inBackend, Timing inTiming);
    ~TXController() override { shutdown(); }

    const char* name() const override { return "TXController"; }
    void trySave(std::string json, float inDataTimePlayed) override;
    void shutdown() override;

    const Timing& timing() const { return timing_; }
    // The pause after the given number of unreadable replies in a row (1 or more).
    std::chrono::milliseconds retryPause(int inFailures) const;

    class Load;
    class Save;

private:
    Backend& backend() const { return backend_(); }

    BackendSource backend_;
    Timing timing_;
    std::shared_ptr<RemoteLifeline> lifeline_ = std::make_shared<RemoteLifeline>();
};

class TXController::Load final : public Operations::LoadOperation {
public:
    Load(TXController& inOwner, Callback inCallback)
        : LoadOperation(std::move(inCallback)), owner_(inOwner) {}
    ~Load() override { stopThread(); }

    // Stops and joins the loader thread.
    void stopThread();
    bool loaderRunning() const;

protected:
    // Starts the loader thread unless it runs; a running one is asked to load once more.
    void operation() override;

private:
    enum class Reply { Pending, Handling, Readable, Unreadable };

    void loaderLoop(std::stop_token inStop);
    // Sends the request once the backend client has a user id; false when stopped first.
    bool send(std::stop_token inStop);
    // Waits for the reply's outcome; false when stopped first.
    bool awaitReply(std::stop_token inStop, std::unique_lock<std::mutex>& inLock);
    void onReply(std::uint64_t inRequest, std::optional<std::string> inText);
    void finish(bool inSuccessful);

    TXController& owner_;
    mutable std::mutex locky;
    std::condition_variable_any changed_;
    bool running_ = false;  // the loader thread has not ended yet
    bool again_ = false;    // a load was asked for while the loader thread ran
    std::uint64_t request_ = 0;
    Reply reply_ = Reply::Pending;
    std::jthread newThread;  // last: stopped first
};

class TXController::Save final : public Operations::SaveOperation {
public:
    Save(TXController& inOwner, Callback inCallback)
        : SaveOperation(std::move(inCallback)), owner_(inOwner) {}

protected:
    void operation() override;

private:
    TXController& owner_;
};

}  // namespace GameData::Controllers
