#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/AdsSdk.h"

namespace Engine {

class Files;

// The ad mediation on a desktop. What it shows is a card the window draws: a rewarded video that plays
// for VIDEO_SECONDS and then pays, an interstitial that closes itself after INTERSTITIAL_SECONDS, and an
// offerwall with a credit total the player raises (kept in the data folder, as a server would keep it).
// Each can be closed early. The countdowns run on the frame's unscaled time, which the host hands to
// tick(), so they go on while the game is paused for them.
//
// Modes (the settings entry "sdk.ads.mode"): "fill" (the default) has every ad; "nofill" has none; "fail"
// offers videos whose show fails and interstitials that fail to load; "early" closes every video halfway,
// before its reward.
class LocalAds final : public AdsSdk {
public:
    enum class Mode { Fill, NoFill, Fail, Early };
    enum class Card { None, RewardedVideo, Interstitial, Offerwall };
    using Later = std::function<void(std::function<void()> work)>;

    static constexpr std::string_view MODE_SETTING = "sdk.ads.mode";
    static constexpr const char* CREDITS_FILE = "ads_offerwall_credits.txt";
    static constexpr float VIDEO_SECONDS = 5.0f;
    static constexpr float INTERSTITIAL_SECONDS = 5.0f;
    static constexpr int NO_FILL_CODE = 509;
    static constexpr int SHOW_FAILED_CODE = 520;
    static constexpr int LOAD_FAILED_CODE = 510;

    LocalAds(Mode mode, Later later, Files& files);

    // "fill", "nofill", "fail", "early"; empty reads as "fill", anything else too, with a warning.
    static Mode modeOf(std::string_view setting);
    static std::optional<Mode> parseMode(std::string_view text);
    static std::string_view modeName(Mode mode);
    static std::string_view cardName(Card card);

    void init(const std::string& appKey, std::weak_ptr<AdsListener> listener) override;
    void validateIntegration() override;
    bool isRewardedVideoAvailable() const override;
    void showRewardedVideo(const std::string& placement) override;
    bool isInterstitialReady() const override { return interstitialReady_; }
    void loadInterstitial() override;
    void showInterstitial() override;
    bool isOfferwallAvailable() const override;
    void showOfferwall(const std::string& placement) override;
    void getOfferwallCredits() override;
    void onApplicationPause(bool /*paused*/) override {}

    // Runs the countdown of what is shown.
    void tick(float seconds);
    // The card's close button: a video closed before its end pays nothing. False when nothing is shown.
    bool close();
    // The player completed offers worth `credits` (at least 1); false when that would overflow the total.
    bool addCredits(int credits);

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    Card shown() const { return card_; }
    float secondsLeft() const { return secondsLeft_; }
    int creditsTotal() const { return creditsTotal_; }
    // Interstitial loads asked for in this run.
    int interstitialLoads() const { return interstitialLoads_; }

private:
    void notify(std::function<void(AdsListener&)> call);
    void finishVideo();
    void closeShown();
    void readCredits();
    std::string creditsPath() const;

    Mode mode_;
    Later later_;
    Files& files_;
    std::weak_ptr<AdsListener> listener_;
    Card card_ = Card::None;
    float secondsLeft_ = 0.0f;
    std::string placement_;
    bool interstitialReady_ = false;
    int interstitialLoads_ = 0;
    int creditsTotal_ = 0;
    int creditsReported_ = 0;
};

}  // namespace Engine
