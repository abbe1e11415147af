/*
 * Keeps at most one ad card open, with card_, secondsLeft_ and mode_ deciding what each request
 * may do. A show request either reports a failure or opens a card, which tick() or close() later
 * ends. Listener calls are handed to later_ after the state has changed, so a callback finds the
 * new state and may ask for the next ad. Some of that work captures this, so the object must
 * outlive whatever later_ still holds. Only the offerwall credit total is kept on disk.
 */
#include "platform/sdk/LocalAds.h"

#include <charconv>
#include <limits>
#include <utility>

#include "platform/io/Files.h"
#include "platform/log/Log.h"

namespace Engine {

namespace {

// The countdown at which an "early" video closes: halfway.
constexpr float kEarlyCloseAt = LocalAds::VIDEO_SECONDS / 2.0f;

}  // namespace

LocalAds::LocalAds(Mode mode, Later later, Files& files)
    : mode_(mode), later_(std::move(later)), files_(files) {
    // Runs last because it needs files_; a missing or unusable file leaves the total at its
    // initial 0.
    readCredits();
}

// The match is exact and case-sensitive, so "Fill" gives nullopt. Leaving the fallback to the
// caller lets modeOf() tell a wrong word from a valid one.
std::optional<LocalAds::Mode> LocalAds::parseMode(std::string_view text) {
    if (text == "fill") return Mode::Fill;
    if (text == "nofill") return Mode::NoFill;
    if (text == "fail") return Mode::Fail;
    if (text == "early") return Mode::Early;
    return std::nullopt;
}

LocalAds::Mode LocalAds::modeOf(std::string_view setting) {
    if (setting.empty()) return Mode::Fill;
    if (const auto mode = parseMode(setting)) return *mode;
    Log::warning("{}: \"{}\" is not one of fill, nofill, fail, early; every ad fills", MODE_SETTING, setting);
    return Mode::Fill;
}

std::string_view LocalAds::modeName(Mode mode) {
    switch (mode) {
        case Mode::NoFill:
            return "nofill";
        case Mode::Fail:
            return "fail";
        case Mode::Early:
            return "early";
        // Fill leaves the switch for the shared return, so the function still returns a name if
        // the value matches no case.
        case Mode::Fill:
            break;
    }
    return "fill";
}

std::string_view LocalAds::cardName(Card card) {
    switch (card) {
        case Card::RewardedVideo:
            return "video";
        case Card::Interstitial:
            return "interstitial";
        case Card::Offerwall:
            return "offerwall";
        case Card::None:
            break;
    }
    return "none";
}

// The listener is captured at the call, so a later init() does not redirect events already queued
// for the previous one. It is locked only on delivery: a listener destroyed in the meantime is
// skipped, and a live one is held until its call returns.
void LocalAds::notify(std::function<void(AdsListener&)> call) {
    later_([listener = listener_, call = std::move(call)] {
        if (const auto l = listener.lock()) call(*l);
    });
}

void LocalAds::init(const std::string& /*appKey*/, std::weak_ptr<AdsListener> listener) {
    // Must come before notify(), which copies listener_ when it is called; otherwise the first
    // availability report would go to the previous listener or to none.
    listener_ = std::move(listener);
    const bool video = isRewardedVideoAvailable();
    const bool offerwall = isOfferwallAvailable();
    notify([video, offerwall](AdsListener& l) {
        l.onRewardedVideoAvailabilityChanged(video);
        l.onOfferwallAvailable(offerwall);
    });
}

void LocalAds::validateIntegration() {
    Log::info("Ads stand-in: integration is local, mode {}", modeName(mode_));
}

void LocalAds::setMode(Mode mode) {
    // Availability is derived from mode_, so it is sampled before the switch and compared after
    // it, and only real changes are reported. Going from Fill to Fail keeps videos on offer but
    // withdraws the offerwall, which gives one callback; Fill to Early gives none. An open card
    // stays open.
    const bool video = isRewardedVideoAvailable();
    const bool offerwall = isOfferwallAvailable();
    mode_ = mode;
    // A fill that depended on the old mode is gone.
    if (mode_ == Mode::NoFill || mode_ == Mode::Fail) interstitialReady_ = false;
    if (video != isRewardedVideoAvailable())
        notify([now = !video](AdsListener& l) { l.onRewardedVideoAvailabilityChanged(now); });
    if (offerwall != isOfferwallAvailable())
        notify([now = !offerwall](AdsListener& l) { l.onOfferwallAvailable(now); });
}

bool LocalAds::isRewardedVideoAvailable() const {
    return mode_ != Mode::NoFill;
}

void LocalAds::showRewardedVideo(const std::string& placement) {
    // Fail mode reaches this branch although isRewardedVideoAvailable() is true, which is how a
    // show can fail after being offered. NoFill takes precedence over an open card when the error
    // is picked.
    if (card_ != Card::None || (mode_ != Mode::Fill && mode_ != Mode::Early)) {
        const AdError error = mode_ == Mode::NoFill ? AdError{NO_FILL_CODE, "No fill"}
                              : card_ != Card::None ? AdError{SHOW_FAILED_CODE, "Another ad is on screen"}
                                                    : AdError{SHOW_FAILED_CODE, "Show failed"};
        notify([error](AdsListener& l) { l.onRewardedVideoShowFailed(error); });
        return;
    }
    card_ = Card::RewardedVideo;
    secondsLeft_ = VIDEO_SECONDS;
    // Kept until the video ends, because the reward callback names the placement that was asked
    // for here.
    placement_ = placement;
    notify([](AdsListener& l) {
        l.onRewardedVideoOpened();
        l.onRewardedVideoStarted();
    });
}

void LocalAds::loadInterstitial() {
    // Counted before the mode is checked, so failed loads are included.
    ++interstitialLoads_;
    if (mode_ == Mode::NoFill || mode_ == Mode::Fail) {
        const AdError error = mode_ == Mode::NoFill ? AdError{NO_FILL_CODE, "No fill"}
                                                    : AdError{LOAD_FAILED_CODE, "Load failed"};
        notify([error](AdsListener& l) { l.onInterstitialLoadFailed(error); });
        return;
    }
    // Ready at the answer, not at the call: the caller learns it from the callback.
    later_([this, listener = listener_] {
        // The mode is read again because setMode() may have run since the request: a load asked
        // for in Fill and answered in NoFill reports no fill.
        interstitialReady_ = mode_ == Mode::Fill || mode_ == Mode::Early;
        if (const auto l = listener.lock())
            interstitialReady_ ? l->onInterstitialReady()
                               : l->onInterstitialLoadFailed({NO_FILL_CODE, "No fill"});
    });
}

void LocalAds::showInterstitial() {
    // A refusal because of another card leaves interstitialReady_ set, so the same load can still
    // be shown once that card closes.
    if (!interstitialReady_ || card_ != Card::None) {
        const AdError error = interstitialReady_ ? AdError{SHOW_FAILED_CODE, "Another ad is on screen"}
                                                 : AdError{SHOW_FAILED_CODE, "No interstitial loaded"};
        notify([error](AdsListener& l) { l.onInterstitialShowFailed(error); });
        return;
    }
    // One load pays for one show; the next needs another loadInterstitial().
    interstitialReady_ = false;
    card_ = Card::Interstitial;
    secondsLeft_ = INTERSTITIAL_SECONDS;
    notify([](AdsListener& l) {
        l.onInterstitialOpened();
        l.onInterstitialShowSucceeded();
    });
}

bool LocalAds::isOfferwallAvailable() const {
    return mode_ == Mode::Fill || mode_ == Mode::Early;
}

void LocalAds::showOfferwall(const std::string& /*placement*/) {
    if (!isOfferwallAvailable() || card_ != Card::None) {
        const AdError error = card_ != Card::None ? AdError{SHOW_FAILED_CODE, "Another ad is on screen"}
                                                  : AdError{NO_FILL_CODE, "Offerwall not available"};
        notify([error](AdsListener& l) { l.onOfferwallShowFailed(error); });
        return;
    }
    card_ = Card::Offerwall;
    // The offerwall has no countdown. tick() ignores it, and it stays open until close().
    secondsLeft_ = 0.0f;
    notify([](AdsListener& l) { l.onOfferwallOpened(); });
}

void LocalAds::getOfferwallCredits() {
    later_([this, listener = listener_] {
        // Only the growth since the last answer is fresh: with a total of 120 and 100 already
        // reported, this gives 20, and asking again without new credits gives 0. Both totals are
        // read at the answer, so credits added while it was queued are included.
        const int fresh = creditsTotal_ - creditsReported_;
        creditsReported_ = creditsTotal_;
        if (const auto l = listener.lock())
            l->onOfferwallCredited(
                {{"credits", std::to_string(fresh)}, {"totalCredits", std::to_string(creditsTotal_)}});
    });
}

void LocalAds::tick(float seconds) {
    if (card_ != Card::RewardedVideo && card_ != Card::Interstitial) return;
    secondsLeft_ -= seconds;
    // Tested before the normal end so that an early video never reaches finishVideo() and its
    // reward. With 5 seconds in total it closes once 2.5 or less remain, even if one long frame
    // jumps past zero.
    if (card_ == Card::RewardedVideo && mode_ == Mode::Early && secondsLeft_ <= kEarlyCloseAt) {
        closeShown();
        return;
    }
    if (secondsLeft_ > 0.0f) return;
    if (card_ == Card::RewardedVideo)
        finishVideo();
    else
        closeShown();
}

void LocalAds::finishVideo() {
    card_ = Card::None;
    secondsLeft_ = 0.0f;
    // The placement is copied because another show may overwrite placement_ before this runs. The
    // reward arrives between the ended and closed callbacks.
    notify([placement = placement_](AdsListener& l) {
        l.onRewardedVideoEnded();
        l.onRewardedVideoRewarded(placement);
        l.onRewardedVideoClosed();
    });
}

bool LocalAds::close() {
    if (card_ == Card::None) return false;
    closeShown();
    return true;
}

void LocalAds::closeShown() {
    // Remembered before card_ is reset, since the queued callback needs it to choose the matching
    // closed event.
    const Card closed = card_;
    card_ = Card::None;
    secondsLeft_ = 0.0f;
    notify([closed](AdsListener& l) {
        if (closed == Card::RewardedVideo) l.onRewardedVideoClosed();
        if (closed == Card::Interstitial) l.onInterstitialClosed();
        if (closed == Card::Offerwall) l.onOfferwallClosed();
    });
}

bool LocalAds::addCredits(int credits) {
    // Compares by subtraction, as adding first could overflow; creditsTotal_ is never negative, so
    // the subtraction cannot. With a total of 2147483640, 7 more is accepted and 8 is refused.
    if (credits < 1 || credits > std::numeric_limits<int>::max() - creditsTotal_) return false;
    creditsTotal_ += credits;
    // A failed write is logged but the raised total stays in memory and the call still returns
    // true. The next successful write stores the full sum.
    if (!files_.writeAtomic(creditsPath(), std::to_string(creditsTotal_)))
        Log::error("Ads stand-in: offerwall credits {} could not be written to {}", creditsTotal_,
                   creditsPath());
    return true;
}

void LocalAds::readCredits() {
    // No offer completed yet on this device.
    if (!files_.exists(creditsPath())) return;
    const auto text = files_.read(creditsPath());
    if (!text) return;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [at, error] = std::from_chars(text->data(), end, value);
    // The whole text has to be one non-negative number: "120" is taken, while an empty file, "120
    // " with a trailing space, "-5" or a value too large for int is refused.
    if (error != std::errc() || at != end || value < 0) {
        Log::error("Ads stand-in: {} does not hold a credit total; the offerwall starts from 0",
                   creditsPath());
        return;
    }
    creditsTotal_ = value;
}

std::string LocalAds::creditsPath() const {
    return files_.persistentDataPath() + "/" + CREDITS_FILE;
}

}  // namespace Engine
