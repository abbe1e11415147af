#pragma once

#include <mutex>
#include <string>

#include "core_library/backend/IBackendGameData.h"

namespace Engine {
class Clock;
}

// What the backend client reads from the game, from its own threads: a copy of the live record's
// social-network and Apple ids that the main thread publishes whenever they change, and the engine's
// clock. The record itself is never read off the main thread.
class BackendGameData final : public com::tamblix::backend::IBackendGameData {
public:
    explicit BackendGameData(const Engine::Clock& clock) : clock_(clock) {}

    // Main thread: the ids of the live record (empty social id while signed out).
    static void publish(const std::string& socialUserId, const std::string& appleId);

    std::string socialUserId() const override;
    std::string appleId() const override;
    double secondsSince1970() const override;

private:
    const Engine::Clock& clock_;
    static std::mutex mutex_;
    static std::string socialUserId_;
    static std::string appleId_;
};
