#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace Engine {
class Device;
}

namespace com::tamblix::backend {

// The advertising identifier as far as it is known. The first read usually finds nothing and asks the
// platform; later reads return the identifier once its answer arrived. Safe from any thread.
class AdvertisingInfo {
public:
    explicit AdvertisingInfo(Engine::Device& device);

    // The stored identifier; while it is empty, asks the platform first (see RequestAdvertisingId).
    std::string Id();
    // Asks the platform unless an identifier is stored or a request is running.
    void RequestAdvertisingId();

    bool TrackingEnabled() const;
    std::string ErrorMessage() const;
    bool RequestCompleted() const;

private:
    // Shared with the platform's answer, which may arrive after this object is gone.
    struct State {
        std::mutex mutex;
        std::string advertisingId;
        bool requestRunning = false;
        bool trackingEnabled = false;
        std::string errorMessage;
        bool requestCompleted = false;
    };

    Engine::Device& device_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace com::tamblix::backend
