#pragma once

#include <functional>
#include <string>

#include "platform/device/NetworkReachability.h"
#include "platform/device/SystemLanguage.h"

namespace Engine {

// What the platform's in-app review answered.
enum class ReviewError { NoError, ApiNotAvailable, PlayStoreNotFound, InternalError };

inline const char* reviewErrorName(ReviewError inError) {
    switch (inError) {
        case ReviewError::NoError:
            return "NoError";
        case ReviewError::ApiNotAvailable:
            return "ApiNotAvailable";
        case ReviewError::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewError::InternalError:
            return "InternalError";
    }
    return "Unknown";
}

// The device services the game asks the platform for. Every method may be called from any thread.
class Device {
public:
    // The platform's answer to an advertising-identifier request: the identifier, whether the player
    // allows tracking, and an error text (empty when there is none).
    using AdvertisingIdAnswer =
        std::function<void(std::string identifier, bool trackingEnabled, std::string error)>;
    // The in-app review's answers: the request returns the review information that the launch takes.
    using ReviewRequestAnswer = std::function<void(ReviewError error, std::string reviewInfo)>;
    using ReviewLaunchAnswer = std::function<void(ReviewError error)>;

    virtual ~Device() = default;

    virtual std::string deviceUniqueIdentifier() const = 0;
    virtual SystemLanguage systemLanguage() const = 0;
    virtual std::string appVersion() const = 0;
    virtual std::string packageId() const = 0;
    virtual NetworkReachability reachability() const = 0;
    // Opens a web page in the browser.
    virtual void openUrl(const std::string& url) = 0;
    // The system clipboard (main thread only).
    virtual void setClipboard(const std::string& text) = 0;
    virtual std::string clipboard() const = 0;
    // False when the platform cannot answer at all; otherwise `answer` comes later, on a thread of the
    // platform's choosing, never inside this call.
    virtual bool requestAdvertisingIdentifier(AdvertisingIdAnswer answer) = 0;
    // The platform's in-app review flow: a request, then the launch with what the request returned.
    // Each answer comes exactly once, inside the call or later on any thread; callers hand it to the
    // main thread themselves.
    virtual void requestReviewFlow(ReviewRequestAnswer answer) = 0;
    virtual void launchReviewFlow(const std::string& reviewInfo, ReviewLaunchAnswer answer) = 0;
};

}  // namespace Engine
