#pragma once

#include <functional>
#include <string_view>

namespace Engine {

// What the player answered to the tracking-permission prompt.
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

// The player's choice on the sale of their data, as the SDK's consent module keeps it.
enum class CcpaPreference { Unknown, Share, DoNotShare };
// "Unknown", "Share", "DoNotShare".
std::string_view ccpaPreferenceName(CcpaPreference preference);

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

    // The consent module's CCPA part: whether it wants the opt-out button shown, the player's current
    // preference, and setting it (`byUser`: the player changed it).
    virtual bool shouldShowCcpaButton() const = 0;
    virtual CcpaPreference ccpaPreference() const = 0;
    virtual void setCcpaPreference(CcpaPreference preference, bool byUser) = 0;
};

}  // namespace Engine
