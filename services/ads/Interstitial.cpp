/*
 * Counts play time down to the next interstitial and rewards those shown. TICK drives update,
 * which sends the alarm, then asks the wrapper to show an ad and waits; the shown or failed mail
 * clears isShowed and starts the next interval. Counting needs isTimerStarted set and disabled
 * clear.
 */
#include "services/ads/Interstitial.h"

#include "features/rewards/RewardsManager.h"
#include "game/framework/GM.h"
#include "game/save/PersistentData.h"
#include "platform/core/Time.h"
#include "services/ads/IronSourceManager.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace Ad {

Interstitial::Interstitial(Engine::Ref<IronSourceManager> inAds) : ads_(std::move(inAds)) {}

const Vellicor::Bean::BeanTable& Interstitial::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<Interstitial>()
            .inject(&Interstitial::_data)
            .inject(&Interstitial::_rewardsManager)
            .handle<&Interstitial::start>(MailEnum::GC_START)
            .handle<&Interstitial::update>(MailEnum::TICK)
            .handle<&Interstitial::interstitialShowed>(MailEnum::INTERSTITIAL_SHOWED)
            .handle<&Interstitial::interstitialFailed>(MailEnum::INTERSTITIAL_FAILED)
            .handle<&Interstitial::adRewarded>(MailEnum::AD_REWARDED)
            .handle<&Interstitial::breakInterstitial>(MailEnum::BOUGHT_PRODUCT)
            .handle<&Interstitial::startTimer>(MailEnum::CREATURE_UNLOCKED_FIRST)
            .handle<&Interstitial::startTimer>(MailEnum::WORLD_RESETED);
    return table;
}

void Interstitial::addInterval() {
    if (time < 0.0f) time = 0.0f;
    isShowedAlarm = false;
    // Adds to what is left instead of restarting: 70 seconds become 190, while a finished
    // countdown at 0 becomes 120.
    time += BASE_TIME;
}

void Interstitial::disableIfPaid() {
    if (_data && _data->purchaseLevel > 1) {
        disabled = true;
        time = DISABLED_TIME;
    }
}

void Interstitial::start() {
    isTimerStarted = false;
    disabled = false;
    time = BASE_TIME;
    startTimer();
    // Comes last because it overrides the time and flag reset above, and startTimer skips its own
    // check below the start level.
    disableIfPaid();
}

void Interstitial::startTimer() {
    // Below the start level the flag keeps its value, so a later mail cannot stop a countdown
    // already running.
    if (!_data || _data->evoMaxLevelAllTime < INTERSTITIAL_START_LEVEL) return;
    isTimerStarted = true;
    disableIfPaid();
}

void Interstitial::breakInterstitial() {
    disabled = true;
    time = DISABLED_TIME;
}

void Interstitial::update() {
    // While an ad is on request the countdown stands still, until a shown or failed mail arrives.
    if (disabled || isShowed || !isTimerStarted) return;
    if (!isShowedAlarm && time < ALARM_TIME) {
        isShowedAlarm = true;
        GM::sendMail(MailEnum::SHOW_INTERSTITIAL_ALARM);
    }
    time -= Engine::Time::deltaTime();
    if (time > 0.0f) return;
    time = 0.0f;
    GM::sendMailMainThread(MailEnum::HIDE_INTERSTITIAL_ALARM);
    IronSourceManager* ads = ads_.get();
    if (!ads) return;
    if (ads->isInterstitialReady()) {
        // Set before the call, so an outcome reported from inside it is not overwritten.
        isShowed = true;
        ads->showInterstitial();
    } else {
        // Time stays at 0, so the following ticks come back here until an ad is ready; the alarm
        // is not repeated, as its flag is still set.
        ads->loadInterstitial();
    }
}

void Interstitial::interstitialShowed() {
    isShowed = false;
    addInterval();
    ++countSessionShowed;
    if (countSessionShowed == 1) GM::sendMail(MailEnum::FIRST_INTERSTITIAL_SHOWED_THIS_SESSION);
    // The first ad sends its own mail instead of paying. Numbers 2 to 10 pay 3 gems each, at most
    // 27 in a run, and the eleventh pays nothing.
    if (countSessionShowed >= 2 && countSessionShowed <= INTERSTITIAL_REWARD_PER_SESSION && _rewardsManager)
        _rewardsManager->GetReward(BASE_REWARD, "interstitial", "");
}

void Interstitial::interstitialFailed() {
    isShowed = false;
    addInterval();
}

void Interstitial::adRewarded() {
    addInterval();
}

}  // namespace Ad
