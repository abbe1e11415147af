/*
 * Decides from play time whether the smart booster is listed now or later. Scene start, a first
 * unlock, the timer and check() all lead to unlockCreature, which either lists the pack or arms
 * offerTimer. tick polls that timer and asks again once it has passed, so the decision is then
 * made from fresh play times.
 */
#include "features/offers/SmartBoosterOffer.h"

#include <algorithm>

#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"

using Vellicor::Observer::MailEnum;

namespace {

std::int64_t localSecondsNow() {
    return Vellicor::Utils::convertDateTimeToSeconds1970_long(Vellicor::Utils::getCurrentDateTime());
}

}  // namespace

const Vellicor::Bean::BeanTable& SmartBoosterOffer::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<SmartBoosterOffer>()
            .handle<&SmartBoosterOffer::checkSmartBooster>(MailEnum::GC_START)
            .handle<&SmartBoosterOffer::unlockCreature>(MailEnum::CREATURE_UNLOCKED_FIRST)
            .handle<&SmartBoosterOffer::tick>(MailEnum::TICK)
            .base<BaseOffer>();
    return table;
}

const std::array<int, SmartBoosterOffer::LEVELS>& SmartBoosterOffer::listTimeOfEvo() {
    static const std::array<int, LEVELS> waits = [] {
        std::array<int, LEVELS> w{};
        // Level 0 gives 45 seconds, level 10 gives 450, and from level 40 on the cap of 1800
        // holds.
        for (std::size_t i = 0; i < LEVELS; ++i)
            w[i] = std::clamp(static_cast<int>(i) * MULTIPLIER, MIN_SECONDS, MAX_SECONDS);
        return w;
    }();
    return waits;
}

void SmartBoosterOffer::cheat() {
    list(OfferModel::SMART_BOOSTER, OfferModel::SMART_BOOSTER.timeLeft);
}

bool SmartBoosterOffer::check() {
    unlockCreature(-1);
    return false;
}

void SmartBoosterOffer::checkSmartBooster() {
    if (!listed(OFFERENUM)) unlockCreature(-1);
}

void SmartBoosterOffer::unlockCreature(int indexCreature) {
    if (!isUnlocked()) return;
    const int index = indexCreature >= 0 ? indexCreature + 1 : _data->evoMaxLevel;
    if (index < 1) return;
    // Levels end at 42, so the index ends at 43; a damaged record must not read past the table.
    const auto at = std::min(static_cast<std::size_t>(index), LEVELS - 1);
    const int wait = listTimeOfEvo()[at];
    const auto& times = _data->timeLeftToCreaturesUnlocked;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(index) && i < times.size(); ++i)
        sum += times[i];
    const float played = _data->timePlayed;
    const std::int64_t left = sum + wait - static_cast<std::int64_t>(played);
    // left is the wait minus the play since the previous level. At index 10 the wait is 450: after
    // 200 seconds left is 250, so the timer is armed; after 230 left is 220, so the pack is listed
    // at once.
    if (static_cast<float>(left) > played - static_cast<float>(sum)) {
        offerTimer = localSecondsNow() + left;
        return;
    }
    list(OfferModel::SMART_BOOSTER, OfferModel::SMART_BOOSTER.timeLeft);
}

void SmartBoosterOffer::tick() {
    if (offerTimer <= 0 || offerTimer >= localSecondsNow()) return;
    // Cleared first, because unlockCreature may arm it again.
    offerTimer = 0;
    unlockCreature(-1);
}
