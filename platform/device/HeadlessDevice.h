#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace Engine {

// The device of runs without a window: fixed values that tests may change, web pages recorded instead
// of opened, and advertising-identifier answers held until answerAdvertisingRequests().
class HeadlessDevice final : public Device {
public:
    struct AdvertisingAnswer {
        std::string identifier;
        bool trackingEnabled = true;
        std::string error;
    };

    std::string deviceUniqueIdentifier() const override;
    SystemLanguage systemLanguage() const override;
    std::string appVersion() const override;
    std::string packageId() const override;
    NetworkReachability reachability() const override;
    void openUrl(const std::string& url) override;
    void setClipboard(const std::string& text) override;
    std::string clipboard() const override;
    bool requestAdvertisingIdentifier(AdvertisingIdAnswer answer) override;
    // Answered inside the call with the errors set (none available by default, as on a desktop).
    void requestReviewFlow(ReviewRequestAnswer answer) override;
    void launchReviewFlow(const std::string& reviewInfo, ReviewLaunchAnswer answer) override;

    void setDeviceUniqueIdentifier(std::string value);
    void setSystemLanguage(SystemLanguage value);
    void setAppVersion(std::string value);
    void setPackageId(std::string value);
    void setReachability(NetworkReachability value);
    // With no answer set (the default) advertising requests are refused, as on a device without the
    // advertising service.
    void setAdvertisingAnswer(std::optional<AdvertisingAnswer> answer);
    void setReviewAnswers(ReviewError request, ReviewError launch);
    // Calls every held advertising request back, on the calling thread; returns how many there were.
    int answerAdvertisingRequests();

    std::vector<std::string> openedUrls() const;

private:
    mutable std::mutex mutex_;
    std::string deviceId_ = "headless-device";
    SystemLanguage language_ = SystemLanguage::English;
    std::string appVersion_ = VELLICOR_VERSION;
    std::string packageId_ = "com.tamblix.vellicor";
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<AdvertisingAnswer> advertisingAnswer_;
    std::vector<AdvertisingIdAnswer> heldRequests_;
    std::vector<std::string> openedUrls_;
    ReviewError reviewRequestError_ = ReviewError::ApiNotAvailable;
    ReviewError reviewLaunchError_ = ReviewError::ApiNotAvailable;
    std::string clipboard_;
};

}  // namespace Engine
