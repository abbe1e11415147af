#pragma once

#include <memory>

#include "core_library/googleplaygames/GPGMainThreadQueue.h"
#include "platform/core/Component.h"

namespace com::tamblix::googleplaygames {

// The kept scene component through which the Play Games answers reach the game: it drains the service's
// queue once a frame. It only watches the queue, so a service that is gone leaves it idle.
class GPGServicePump final : public Engine::Component {
public:
    explicit GPGServicePump(std::weak_ptr<GPGMainThreadQueue> inQueue) : queue_(std::move(inQueue)) {}

    void Update() override;

private:
    std::weak_ptr<GPGMainThreadQueue> queue_;
};

}  // namespace com::tamblix::googleplaygames
