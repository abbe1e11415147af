/*
 * Lists a gem offer that changes with the weekday once the player has reached the last level of
 * that day's world. The day change, the first unlock and a newly reached level all pass through
 * newDay, which tests the conditions before listDay builds the offer. The cheat goes to listDay
 * directly and needs only the saved record.
 */
#include "features/offers/AscensionPackOffer.h"

#include <algorithm>

#include "features/rewards/RewardType.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/log/Log.h"
#include "platform/time/DateTime.h"

using Vellicor::Observer::MailEnum;

namespace {
// Worlds have six levels: the pack of world e needs level 6e + 6.
constexpr int kLevelsPerWorld = 6;
}  // namespace

// The base table is chained in, so a CREATURE_UNLOCKED_FIRST mail has a handler in both classes.
const Vellicor::Bean::BeanTable& AscensionPackOffer::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<AscensionPackOffer>()
            .handle<&AscensionPackOffer::newDay>(MailEnum::NEW_DAY)
            .handle<&AscensionPackOffer::unlockedlevel>(MailEnum::CREATURE_UNLOCKED_FIRST)
            .base<BaseOffer>();
    return table;
}

// The order must match GetDayOfWeek, which counts from Sunday as 0, because the day is used as the
// index.
const std::array<const OfferModel*, 7>& AscensionPackOffer::weeklyOffers() {
    static const std::array<const OfferModel*, 7> days{&OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_SUNDAY,
                                                       &OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_MONDAY,
                                                       &OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_TUESDAY,
                                                       &OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_WEDNESDAY,
                                                       &OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_THURSDAY,
                                                       &OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_FRIDAY,
                                                       &OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_SUTURDAY};
    return days;
}

int AscensionPackOffer::getSkinEraFromOffer(const OfferModel& offer) {
    const auto it = std::find_if(offer.rewards.begin(), offer.rewards.end(),
                                 [](const RewardModel& r) { return r.type == RewardType::skinEra; });
    return it == offer.rewards.end() ? 0 : it->level;
}

int AscensionPackOffer::today() {
    return static_cast<int>(Vellicor::Utils::getCurrentDateTime().GetDayOfWeek());
}

int AscensionPackOffer::lastLevelOfToday() {
    // A template for world 2 gives 6 * 2 + 6 = 18.
    return kLevelsPerWorld * getSkinEraFromOffer(*weeklyOffers()[static_cast<std::size_t>(today())]) +
           kLevelsPerWorld;
}

bool AscensionPackOffer::check() {
    // Uses the all-time best level, so the condition does not depend on the level currently
    // reached.
    return _data && _data->evoMaxLevelAllTime >= lastLevelOfToday();
}

void AscensionPackOffer::newDay(int day) {
    // The day arrives by mail and becomes an array index in listDay, which does not check it
    // again.
    if (day < 0 || day >= static_cast<int>(weeklyOffers().size())) {
        Engine::Log::warning("ascension pack: day {} is not a day of the week", day);
        return;
    }
    if (isUnlocked() && check()) listDay(day);
}

void AscensionPackOffer::unlockedFirst() {
    // Being unlocked is not enough: newDay still requires today's world to be completed.
    newDay(today());
}

void AscensionPackOffer::unlockedlevel(int /*level*/) {
    // Equality makes this act at the very level that completes today's world, not at later ones.
    // isUnlocked must come first, as it rules out a null record before the dereference.
    if (isUnlocked() && lastLevelOfToday() == _data->evoMaxLevel) newDay(today());
}

void AscensionPackOffer::cheat() {
    if (_data) listDay(today());
}

void AscensionPackOffer::listDay(int day) {
    const OfferModel& dayTemplate = *weeklyOffers()[static_cast<std::size_t>(day)];
    // Works on a copy of the common daily offer; the weekday template contributes just the price
    // and rewards.
    OfferModel offer = OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER;
    offer.costInGems = dayTemplate.costInGems;
    offer.rewards = dayTemplate.rewards;
    // With 57600 seconds of the day left the offer gets 43200; with 14400 left it gets 14400.
    const std::int64_t seconds = std::min<std::int64_t>(Vellicor::Utils::getSecondsToEndDay(), MAX_SECONDS);
    list(offer, seconds);
}
