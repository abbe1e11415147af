/*
 * Keeps the platform's advertising identifier in a mutex-guarded state that the asynchronous
 * answer fills in. Id returns the stored value or starts a request, and requestRunning lets only
 * one request run at a time.
 */
#include "core_library/backend/AdvertisingInfo.h"

#include <utility>

#include "platform/device/Device.h"

namespace com::tamblix::backend {

AdvertisingInfo::AdvertisingInfo(Engine::Device& device) : device_(device) {}

std::string AdvertisingInfo::Id() {
    {
        // The lock ends with this block because RequestAdvertisingId takes the same mutex, which
        // is not recursive.
        std::lock_guard lock(state_->mutex);
        if (!state_->advertisingId.empty()) return state_->advertisingId;
    }
    RequestAdvertisingId();
    std::lock_guard lock(state_->mutex);
    return state_->advertisingId;
}

void AdvertisingInfo::RequestAdvertisingId() {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->advertisingId.empty() || state_->requestRunning) return;
        // Marked before asking, so that a second reader cannot start another request meanwhile.
        state_->requestRunning = true;
    }
    // A weak pointer, so a late answer finds the state gone and returns instead of touching a
    // destroyed object.
    const std::weak_ptr<State> weak = state_;
    const bool accepted = device_.requestAdvertisingIdentifier(
        [weak](std::string identifier, bool trackingEnabled, std::string error) {
            const auto state = weak.lock();
            if (!state) return;
            std::lock_guard lock(state->mutex);
            state->trackingEnabled = trackingEnabled;
            state->errorMessage = std::move(error);
            // With tracking off or an error reported the identifier stays empty, so the next Id
            // call asks again.
            state->advertisingId =
                trackingEnabled && state->errorMessage.empty() ? std::move(identifier) : "";
            state->requestRunning = false;
            state->requestCompleted = true;
        });
    // A refused request must clear the mark, or no later call could ask.
    if (!accepted) {
        std::lock_guard lock(state_->mutex);
        state_->requestRunning = false;
    }
}

bool AdvertisingInfo::TrackingEnabled() const {
    std::lock_guard lock(state_->mutex);
    return state_->trackingEnabled;
}

std::string AdvertisingInfo::ErrorMessage() const {
    std::lock_guard lock(state_->mutex);
    return state_->errorMessage;
}

bool AdvertisingInfo::RequestCompleted() const {
    std::lock_guard lock(state_->mutex);
    return state_->requestCompleted;
}

}  // namespace com::tamblix::backend
