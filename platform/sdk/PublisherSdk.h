#pragma once

#include <functional>

namespace Engine {

// What the player answered to the tracking-permission prompt.
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

// The publisher's SDK as the game reaches it. Answers arrive on the main thread on a later frame, never
// inside the call that asked.
class PublisherSdk {
public:
    using TrackingCallback = std::function<void(TrackingAuthorization answer)>;

    PublisherSdk() = default;
    virtual ~PublisherSdk() = default;
    PublisherSdk(const PublisherSdk&) = delete;
    PublisherSdk& operator=(const PublisherSdk&) = delete;

    // True while the platform wants the tracking-permission prompt shown (the player never answered it).
    virtual bool shouldShowTrackingPrompt() const = 0;
    // Shows the prompt; `onAnswer` gets the player's answer once the prompt is closed.
    virtual void showTrackingPrompt(TrackingCallback onAnswer) = 0;
};

}  // namespace Engine
