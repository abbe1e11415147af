#pragma once

#include <map>
#include <memory>
#include <string>

namespace Engine {

// What the ad mediation reports when something could not be loaded or shown.
struct AdError {
    int code = 0;
    std::string description;
};

// What the ad mediation tells the game. Every call arrives on the main thread on a later frame, never
// inside the call that asked.
class AdsListener {
public:
    virtual ~AdsListener() = default;

    virtual void onRewardedVideoOpened() = 0;
    virtual void onRewardedVideoClosed() = 0;
    virtual void onRewardedVideoAvailabilityChanged(bool available) = 0;
    virtual void onRewardedVideoStarted() = 0;
    virtual void onRewardedVideoEnded() = 0;
    virtual void onRewardedVideoRewarded(const std::string& placement) = 0;
    virtual void onRewardedVideoShowFailed(const AdError& error) = 0;

    virtual void onInterstitialReady() = 0;
    virtual void onInterstitialLoadFailed(const AdError& error) = 0;
    virtual void onInterstitialOpened() = 0;
    virtual void onInterstitialClosed() = 0;
    virtual void onInterstitialShowSucceeded() = 0;
    virtual void onInterstitialShowFailed(const AdError& error) = 0;
    virtual void onInterstitialClicked() = 0;

    virtual void onOfferwallAvailable(bool available) = 0;
    virtual void onOfferwallOpened() = 0;
    virtual void onOfferwallClosed() = 0;
    virtual void onOfferwallShowFailed(const AdError& error) = 0;
    // Entries "credits" (new since the last report) and "totalCredits" (all so far), as texts.
    virtual void onOfferwallCredited(const std::map<std::string, std::string>& credits) = 0;
    virtual void onOfferwallCreditsFailed(const AdError& error) = 0;
};

// The ad mediation as the game reaches it: rewarded videos, interstitials and an offerwall.
class AdsSdk {
public:
    AdsSdk() = default;
    virtual ~AdsSdk() = default;
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    // Starts the mediation; the listener is held weakly, so it may leave first.
    virtual void init(const std::string& appKey, std::weak_ptr<AdsListener> listener) = 0;
    virtual void validateIntegration() = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;

    virtual bool isInterstitialReady() const = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;

    virtual bool isOfferwallAvailable() const = 0;
    virtual void showOfferwall(const std::string& placement) = 0;
    // Answers with onOfferwallCredited (or onOfferwallCreditsFailed).
    virtual void getOfferwallCredits() = 0;

    // The app went to the background (true) or came back.
    virtual void onApplicationPause(bool paused) = 0;
};

}  // namespace Engine
