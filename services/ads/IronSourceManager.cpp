/*
 * Runs the ad mediation's three formats for the game and turns its callbacks into mails, pauses
 * and analytics events. Init registers this component as the SDK's listener, after which each show
 * call is answered later through the on... methods. Rewarded videos hinge on videoAwaitingReward_,
 * raised by ShowAd and lowered by the first reward or a failed show. Interstitial loading is a
 * small state machine: callbacks call loadInterstitial to record a wish, and tryLoad, also run by
 * Update every frame, starts the load when nothing blocks it.
 */
#include "services/ads/IronSourceManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/audio_text/PauseManager.h"
#include "game/framework/BeanRef.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "platform/config/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"
#include "services/ads/AdManager.h"
#include "services/ads/Interstitial.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerAnalytics.h"

using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

// Both are counters, not flags. The first also counts requests that found no video, since ShowAd
// raises it before asking for availability.
int IronSourceManager::isRewardedVideoAvailable = 0;
int IronSourceManager::isRewardedVideoAdShowFailedEvent = 0;

namespace {

constexpr const char* kSource = "IronSource";

void setPause(bool inPaused) {
    GrandManager::PauseManager().setPause(inPaused);
}

// The mail carries a shared AdError. The description is a fixed word chosen by the caller, not the
// SDK's own text.
void sendFailed(int inCode, const std::string& inDescription) {
    GM::sendMail(MailEnum::AD_FAILED,
                 std::make_shared<Engine::AdError>(Engine::AdError{inCode, inDescription}));
}

std::string errorText(const Engine::AdError& inError) {
    return "code :  " + std::to_string(inError.code) + ", description : " + inError.description;
}

const char* trueFalse(bool inValue) {
    return inValue ? "True" : "False";
}

}  // namespace

Engine::AdsSdk& IronSourceManager::sdk() {
    return Engine::SdkHost::ensure().ads();
}

// isInit goes up before anything else, as tryLoad refuses to work without it and the first
// loadInterstitial below would otherwise only leave a wish behind.
void IronSourceManager::Init() {
    if (isInit) return;
    isInit = true;
    Engine::Log::info("ZORV Init() ");
    Engine::AdsSdk& ads = sdk();
    // The listener is this component: the mediation's answers stop when it is gone.
    std::shared_ptr<Engine::AdsListener> self(shared_from_this(), static_cast<Engine::AdsListener*>(this));
    // self shares ownership with the component's existing pointers and merely points at its
    // AdsListener base; a shared_ptr built from the raw pointer would start a second count and
    // delete the component twice.
    ads.init(gameObject().runtime().settings().get(APP_KEY_SETTING), self);
    ads.validateIntegration();
    loadInterstitial();
    interstitial_ = std::make_shared<Ad::Interstitial>(ref<IronSourceManager>());
    // The same pointer is detached in OnDestroy, so interstitial_ must not be replaced in between.
    GrandManager::attachBean(Vellicor::Bean::BeanRef::of(interstitial_));
}

// interstitial_ is null when Init never ran, and then there is nothing to detach.
void IronSourceManager::OnDestroy() {
    if (interstitial_) GrandManager::deattachBean(Vellicor::Bean::BeanRef::of(interstitial_));
}

void IronSourceManager::OnApplicationPause(bool inPaused) {
    if (isInit) sdk().onApplicationPause(inPaused);
}

// ---- rewarded video ----

void IronSourceManager::ShowAd() {
    // Counted first, so a third request that finds no video still reports "ads_watched" as 3.
    ++isRewardedVideoAvailable;
    Engine::AdsSdk& ads = sdk();
    const bool available = ads.isRewardedVideoAvailable();
    Engine::Log::info("ZORV ShowAd({}) available: {}", isRewardedVideoAvailable, trueFalse(available));
    if (available) {
        GM::sendMail(MailEnum::AD_LAUNCH, kSource);
        // Raised before the show call, so a reward reported from inside that call would still find
        // it set.
        videoAwaitingReward_ = true;
        ads.showRewardedVideo(REWARDED_PLACEMENT);
        setPause(true);
        return;
    }
    Engine::Log::info("");
    AnalyticsManager::LogEvent("ad_failed_ironsource", "ads_watched", isRewardedVideoAvailable);
    // Code 0 marks a failure found here, without an error from the SDK; AdManager, if there is
    // one, is then told that this source had no video.
    sendFailed(0, "Display");
    if (AdManager* front = AdManager::instance)
        front->HandleNoVideoLoadedMessage(AdSourceType::ironSource, AdMobType::none);
}

void IronSourceManager::onRewardedVideoOpened() {
    Engine::Log::info("ZORV RewardedVideoAdOpenedEvent() ");
    GM::sendMail(MailEnum::AD_OPENED, kSource);
}

// Leaves videoAwaitingReward_ alone, because the reward may still arrive after the close. Clearing
// it here would lose that payment.
void IronSourceManager::onRewardedVideoClosed() {
    Engine::Log::info("ZORV RewardedVideoAdClosedEvent() ");
    GM::sendMail(MailEnum::AD_CLOSED, kSource);
    setPause(false);
}

void IronSourceManager::onRewardedVideoAvailabilityChanged(bool /*inAvailable*/) {
    Engine::Log::info("ZORV RewardedVideoAvailabilityChangedEvent() ");
    GM::sendMail(MailEnum::AD_AVAILABLE, kSource);
}

void IronSourceManager::onRewardedVideoStarted() {
    Engine::Log::info("ZORV RewardedVideoAdStartedEvent() ");
    GM::sendMail(MailEnum::AD_STARTED, kSource);
}

void IronSourceManager::onRewardedVideoEnded() {
    Engine::Log::info("ZORV RewardedVideoAdEndedEvent() ");
    GM::sendMail(MailEnum::AD_ENDED, kSource);
}

void IronSourceManager::onRewardedVideoRewarded(const std::string& /*inPlacement*/) {
    Engine::Log::info("ZORV RewardedVideoAdRewardedEvent() ");
    // Mediations may report a reward twice, or after the close: a shown video pays once.
    if (!videoAwaitingReward_) {
        Engine::Log::warning("ZORV a reward without a video waiting for one is not paid");
        return;
    }
    // Lowered before paying. With two callbacks for one show, the first finds true and pays, the
    // second finds false and is dropped above. It is lowered even when no AdManager exists, so
    // that callback uses up the show.
    videoAwaitingReward_ = false;
    AdManager* front = AdManager::instance;
    if (!front) return;
    GM::sendMail(MailEnum::AD_REWARDED, kSource);
    // The name is read once, before HandleReward, and goes to both the analytics event and the
    // attribution event.
    const std::string rewardType(AdManager::RewardTypeName(front->getRewardModel().type));
    AnalyticsManager::LogEvent("ad_watched_ironsource", "reward_type", rewardType);
    if (AnalyticsManager* hub = AnalyticsManager::instance())
        if (AppsFlyerAnalytics* attribution = hub->appsflyerAnalytics())
            attribution->SendAdWatchedEvent("ironsource", rewardType);
    front->HandleReward(AdMobType::none);
}

void IronSourceManager::onRewardedVideoShowFailed(const Engine::AdError& inError) {
    // Logs the count before raising it, so the first failure of a run shows 0.
    Engine::Log::info("ZORV RewardedVideoAdShowFailedEvent({}) ", isRewardedVideoAdShowFailedEvent);
    ++isRewardedVideoAdShowFailedEvent;
    // A show that failed pays nothing, even if a reward callback follows.
    videoAwaitingReward_ = false;
    sendFailed(inError.code, "Load");
    // ShowAd paused the game when it asked for the video, and after a failure this call is what
    // lifts that pause.
    setPause(false);
    AnalyticsManager::LogEvent("ad_failed_ironsource");
    if (AdManager* front = AdManager::instance)
        front->HandleNoVideoLoadedMessage(AdSourceType::ironSource, AdMobType::none);
}

// ---- interstitial ----

bool IronSourceManager::isInterstitialReady() const {
    // isInit is tested first, so the SDK is not asked before it has been initialised.
    return isInit && sdk().isInterstitialReady();
}

// Makes no readiness check of its own. Unlike ShowAd it does not pause either;
// onInterstitialOpened does that once the ad is on screen.
void IronSourceManager::showInterstitial() {
    sdk().showInterstitial();
}

// Only records the wish and tries at once. If the retry wait still runs, the wish stays set and
// Update carries it out later, so callers need not repeat the call.
void IronSourceManager::loadInterstitial() {
    loadWanted_ = true;
    tryLoad();
}

void IronSourceManager::tryLoad() {
    if (!loadWanted_ || !isInit) return;
    // A load under way or an ad in stock already meets the wish, so it is dropped. Repeated
    // requests therefore never start a second load.
    if (loadOutstanding_ || sdk().isInterstitialReady()) {
        loadWanted_ = false;
        return;
    }
    // Here the wish is kept, unlike above, so that a later frame can try again.
    if (Engine::Time::unscaledTime() < nextLoadAt_) return;
    loadWanted_ = false;
    // Set before the SDK call, so a callback arriving inside it clears the flag last and loading
    // cannot stay blocked.
    loadOutstanding_ = true;
    sdk().loadInterstitial();
}

void IronSourceManager::Update() {
    tryLoad();
}

// Success restarts the back-off at its first step. nextLoadAt_ needs no reset, since a load starts
// only once that time has passed.
void IronSourceManager::onInterstitialReady() {
    loadOutstanding_ = false;
    loadFailures_ = 0;
}

void IronSourceManager::onInterstitialLoadFailed(const Engine::AdError& inError) {
    loadOutstanding_ = false;
    ++loadFailures_;
    // Failures 1, 2 and 3 in a row give 2, 4 and 8 s; the sixth gives 64, and the seventh would
    // give 128 but is cut to 120. Holding the exponent at 16 keeps the power finite however many
    // failures follow.
    const float wait = std::min(
        LOAD_RETRY_MAX, LOAD_RETRY_FIRST * std::exp2(static_cast<float>(std::min(loadFailures_ - 1, 16))));
    nextLoadAt_ = Engine::Time::unscaledTime() + wait;
    Engine::Log::info("ZORV interstitial load failed ({}); next load in {} s", errorText(inError), wait);
    // nextLoadAt_ now lies ahead, so this only leaves the wish for Update. Setting the time after
    // this call would let the retry start at once.
    loadInterstitial();
}

void IronSourceManager::onInterstitialOpened() {
    setPause(true);
}

void IronSourceManager::onInterstitialClosed() {
    setPause(false);
    loadInterstitial();
}

void IronSourceManager::onInterstitialShowSucceeded() {
    GM::sendMailMainThread(MailEnum::INTERSTITIAL_SHOWED);
    // Asked here and again on close: if the SDK still reports an ad as ready now, this wish is
    // dropped and the close renews it.
    loadInterstitial();
}

void IronSourceManager::onInterstitialShowFailed(const Engine::AdError& inError) {
    Engine::Log::info("ZORV interstitial show failed ({})", errorText(inError));
    GM::sendMailMainThread(MailEnum::INTERSTITIAL_FAILED);
    // It may have opened before it failed; a failed ad must not leave the game frozen.
    setPause(false);
    loadInterstitial();
}

// ---- offerwall ----

void IronSourceManager::showOfferwall(OfferWallEnum inPlacement) {
    sdk().showOfferwall(std::string(toString(inPlacement)));
}

bool IronSourceManager::isOfferwallAvailable() const {
    return isInit && sdk().isOfferwallAvailable();
}

void IronSourceManager::getOfferwallCredits() {
    sdk().getOfferwallCredits();
}

void IronSourceManager::onOfferwallAvailable(bool inAvailable) {
    Engine::Log::info("I got OfferwallAvailableEvent, value = {}", trueFalse(inAvailable));
}

void IronSourceManager::onOfferwallOpened() {
    Engine::Log::info("I got OfferwallOpenedEvent");
}

void IronSourceManager::onOfferwallClosed() {
    Engine::Log::info("I got OfferwallClosedEvent");
    // Credits are asked for as the wall closes, when the player may have just earned some; they
    // are handled in onOfferwallCredited.
    getOfferwallCredits();
}

void IronSourceManager::onOfferwallShowFailed(const Engine::AdError& inError) {
    Engine::Log::info("I got OfferwallShowFailedEvent, {}", errorText(inError));
}

void IronSourceManager::onOfferwallCreditsFailed(const Engine::AdError& inError) {
    Engine::Log::info("I got GetOfferwallCreditsFailedEvent, {}", errorText(inError));
}

void IronSourceManager::onOfferwallCredited(const std::map<std::string, std::string>& inCredits) {
    // A missing key reads as an empty string, which the check below refuses for the total.
    const auto entry = [&](const char* key) {
        const auto it = inCredits.find(key);
        return it == inCredits.end() ? std::string() : it->second;
    };
    const std::string total = entry("totalCredits");
    Engine::Log::info("I got OfferwallAdCreditedEvent, current credits = {} totalCredits = {}",
                      entry("credits"), total);
    int value = 0;
    // The whole text must be one int: "120" gives 120, while "12.5" stops at the dot and is
    // refused, as are an empty text and a number too large for int.
    const auto [end, error] = std::from_chars(total.data(), total.data() + total.size(), value);
    if (error != std::errc() || end != total.data() + total.size() || total.empty()) {
        Engine::Log::error("Offerwall credit total \"{}\" is not a whole number; nothing is credited", total);
        return;
    }
    // The mail carries the total, not the "credits" entry, which is only logged. A receiver must
    // not treat it as an amount newly earned.
    GM::sendMail(MailEnum::CHECK_OFFERWALL, value);
}
