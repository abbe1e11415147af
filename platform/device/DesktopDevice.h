#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace Engine {

// The device services of a desktop: the language from the locale variables, an identifier made once
// and kept in the data folder (never taken from the hardware), web pages opened with the desktop's
// opener. There is no advertising service and no in-app review.
class DesktopDevice : public Device {
public:
    // Starts a program with its arguments, without a shell; false when it cannot be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    explicit DesktopDevice(const std::string& dataDir, Launcher launcher = spawnDetached);

    std::string deviceUniqueIdentifier() const override { return deviceId_; }
    SystemLanguage systemLanguage() const override;
    std::string appVersion() const override { return VELLICOR_VERSION; }
    std::string packageId() const override { return "com.tamblix.vellicor"; }
    NetworkReachability reachability() const override {
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    // Only http and https pages; the address goes to "xdg-open" as one argument.
    void openUrl(const std::string& url) override;
    bool requestAdvertisingIdentifier(AdvertisingIdAnswer) override { return false; }
    // A desktop has no in-app review.
    void requestReviewFlow(ReviewRequestAnswer answer) override {
        if (answer) answer(ReviewError::ApiNotAvailable, {});
    }
    void launchReviewFlow(const std::string&, ReviewLaunchAnswer answer) override {
        if (answer) answer(ReviewError::ApiNotAvailable);
    }
    void setClipboard(const std::string& text) override;
    std::string clipboard() const override;

    // The language of a locale name such as "ru_RU.UTF-8" or "zh_TW".
    static SystemLanguage languageOfLocale(const std::string& locale);
    static bool spawnDetached(const std::vector<std::string>& argv);

private:
    std::string deviceId_;
    Launcher launcher_;
    mutable std::mutex mutex_;
    std::string clipboard_;
};

}  // namespace Engine
