#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdsSdk.h"
#include "services/ads/OfferWallEnum.h"

namespace Ad {
class Interstitial;
}

// The wrapper of the ad mediation: shows rewarded videos, interstitials and the offerwall, and turns
// the mediation's callbacks into mails and pauses. It also makes the interstitial countdown.
//
// A video pays once: the reward of a show is granted at its first rewarded callback, whether that comes
// before or after the close, and a second one is logged and dropped. Interstitials load one at a time;
// after a failed load the next waits LOAD_RETRY_FIRST seconds, doubling up to LOAD_RETRY_MAX, so a device
// without fill does not ask the mediation every frame.
class IronSourceManager final : public Engine::Component, public Engine::AdsListener {
public:
    static constexpr const char* REWARDED_PLACEMENT = "vkr_rewarded_video_1";
    static constexpr const char* APP_KEY_SETTING = "sdk.ads.appKey";
    static constexpr float LOAD_RETRY_FIRST = 2.0f;
    static constexpr float LOAD_RETRY_MAX = 120.0f;

    bool isInit = false;
    // This run's video show requests (sent as "ads_watched") and show failures.
    static int isRewardedVideoAvailable;
    static int isRewardedVideoAdShowFailedEvent;

    // Starts the mediation once.
    void Init();
    void ShowAd();
    void showOfferwall(OfferWallEnum inPlacement);
    bool isOfferwallAvailable() const;
    void getOfferwallCredits();

    bool isInterstitialReady() const;
    void showInterstitial();
    // Asks for an interstitial, unless one is loading or ready or the wait after a failure runs.
    void loadInterstitial();

    // The countdown this wrapper made, or null before Init.
    const std::shared_ptr<Ad::Interstitial>& interstitial() const { return interstitial_; }

    void Update() override;
    void OnApplicationPause(bool inPaused) override;
    void OnDestroy() override;

    void onRewardedVideoOpened() override;
    void onRewardedVideoClosed() override;
    void onRewardedVideoAvailabilityChanged(bool inAvailable) override;
    void onRewardedVideoStarted() override;
    void onRewardedVideoEnded() override;
    void onRewardedVideoRewarded(const std::string& inPlacement) override;
    void onRewardedVideoShowFailed(const Engine::AdError& inError) override;

    void onInterstitialReady() override;
    void onInterstitialLoadFailed(const Engine::AdError& inError) override;
    void onInterstitialOpened() override;
    void onInterstitialClosed() override;
    void onInterstitialShowSucceeded() override;
    void onInterstitialShowFailed(const Engine::AdError& inError) override;
    void onInterstitialClicked() override {}

    void onOfferwallAvailable(bool inAvailable) override;
    void onOfferwallOpened() override;
    void onOfferwallClosed() override;
    void onOfferwallShowFailed(const Engine::AdError& inError) override;
    void onOfferwallCredited(const std::map<std::string, std::string>& inCredits) override;
    void onOfferwallCreditsFailed(const Engine::AdError& inError) override;

private:
    static Engine::AdsSdk& sdk();
    void tryLoad();

    std::shared_ptr<Ad::Interstitial> interstitial_;
    bool videoAwaitingReward_ = false;  // a video was shown and has not paid yet
    bool loadWanted_ = false;
    bool loadOutstanding_ = false;
    int loadFailures_ = 0;
    double nextLoadAt_ = 0.0;  // unscaled seconds
};
