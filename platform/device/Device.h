#pragma once

#include <functional>
#include <string>

#include "platform/device/NetworkReachability.h"
#include "platform/device/SystemLanguage.h"

namespace Engine {

// The device services the game asks the platform for. Every method may be called from any thread.
class Device {
public:
    // The platform's answer to an advertising-identifier request: the identifier, whether the player
    // allows tracking, and an error text (empty when there is none).
    using AdvertisingIdAnswer =
        std::function<void(std::string identifier, bool trackingEnabled, std::string error)>;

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
};

}  // namespace Engine
