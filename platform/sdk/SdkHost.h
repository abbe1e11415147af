#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/sdk/PublisherSdk.h"

namespace Engine {

class LocalPublisherSdk;

// The outside SDKs of the running engine, on a kept object "SDK": each port with the stand-in that
// serves it on a desktop, set up from the settings, unless something else was put in. The host also
// runs the stand-ins' answers, each on a frame after the one in which it was asked for, on the main
// thread. It lives and dies with the engine's objects, so every engine has its own.
class SdkHost final : public Component {
public:
    static constexpr const char* OBJECT_NAME = "SDK";

    // The host of the running engine, made when there is none.
    static SdkHost& ensure();

    PublisherSdk& publisher();
    void setPublisher(std::unique_ptr<PublisherSdk> publisher);
    // The stand-in, or null once another publisher SDK was put in.
    LocalPublisherSdk* localPublisher();

    // Runs `work` in the Update of a later frame.
    void later(std::function<void()> work);
    std::size_t pendingCount() const { return pending_.size(); }

    void Update() override;

private:
    struct Pending {
        std::int64_t askedInFrame;
        std::function<void()> work;
    };

    std::unique_ptr<PublisherSdk> publisher_;
    std::vector<Pending> pending_;
};

}  // namespace Engine
