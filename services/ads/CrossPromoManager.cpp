/*
 * Plays the cross-promotion video and turns the SDK's callbacks into game mails, pauses and a
 * reward. Init registers the listener and loads; ShowAd sets showing_ and pauses the game;
 * onAdvertisingFinished resumes it and, for a video not skipped, reports to
 * AdManager::HandleReward.
 */
#include "services/ads/CrossPromoManager.h"

#include <memory>

#include "game/audio_text/PauseManager.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"

using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

namespace {

constexpr const char* kSource = "CrossPromo";

Engine::CrossPromoSdk& sdk() {
    return Engine::SdkHost::ensure().crossPromo();
}

}  // namespace

void CrossPromoManager::Init() {
    Engine::Log::info("QELT Advertising Init: ");
    // The pointer shares ownership with the component while pointing at its listener base.
    // shared_from_this requires that a shared_ptr already owns the component. The listener is set
    // before load, so no load result is missed.
    sdk().setListener(std::shared_ptr<Engine::CrossPromoListener>(shared_from_this(),
                                                                  static_cast<CrossPromoListener*>(this)));
    sdk().load();
}

bool CrossPromoManager::hasContent() const {
    return sdk().hasContent();
}

void CrossPromoManager::ShowAd() {
    const bool content = hasContent();
    Engine::Log::info("QELT Advertising ShowAd: {}", content ? "True" : "False");
    if (!content) return;
    // Set before show, so a finish reported from inside that call is still accepted.
    showing_ = true;
    sdk().show();
    AnalyticsManager::LogEvent("cross_promo_show");
    GM::sendMail(MailEnum::AD_LAUNCH, kSource);
    GrandManager::PauseManager().setPause(true);
}

void CrossPromoManager::onAdvertisingLoaded() {
    Engine::Log::info("QELT AdvertisingLoaded: ");
}

void CrossPromoManager::onAdvertisingLoadingError() {
    Engine::Log::info("QELT AdvertisingLoadingError: ");
    GrandManager::PauseManager().setPause(false);
}

void CrossPromoManager::onAdvertisingFinished(bool skipped) {
    Engine::Log::info("QELT AdvertisingFinished: {}", skipped ? "True" : "False");
    // Resumes before the check below, so even an ignored report cannot leave the game paused.
    GrandManager::PauseManager().setPause(false);
    // One show, one outcome: a second report of the same video pays nothing.
    if (!showing_) {
        Engine::Log::warning("QELT AdvertisingFinished without a video on screen; ignored");
        return;
    }
    showing_ = false;
    if (skipped) {
        AnalyticsManager::LogEvent("cross_promo_skipped");
        GM::sendMail(MailEnum::AD_CLOSED, kSource);
        return;
    }
    AnalyticsManager::LogEvent("cross_promo_finish");
    // Interstitial also listens to this mail and pushes its next ad back by an interval.
    GM::sendMail(MailEnum::AD_REWARDED, kSource);
    // The type none only labels the analytics; the reward paid is the one stored by the request.
    if (AdManager* front = AdManager::instance) front->HandleReward(AdMobType::none);
}
