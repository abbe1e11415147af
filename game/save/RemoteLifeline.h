#pragma once

#include <mutex>

namespace GameData::Controllers {

// Lets answers that arrive on other threads reach a storage only while it lives. Ending it waits for an
// answer being handled, so a storage can be destroyed while its requests are still in flight.
class RemoteLifeline {
public:
    // Runs `inWork` unless the storage is gone.
    template <class F>
    void run(F&& inWork) {
        const std::lock_guard lock(mutex_);
        if (alive_) inWork();
    }
    void end() {
        const std::lock_guard lock(mutex_);
        alive_ = false;
    }

private:
    std::mutex mutex_;
    bool alive_ = true;
};

}  // namespace GameData::Controllers
