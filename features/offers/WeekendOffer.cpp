/*
 * Lists the weekend pack for just the time left until Sunday midnight, so it ends with the weekend
 * however late it was listed; scene start and the first unlock share weekend(), while the cheat
 * also lists on a weekday.
 */
#include "features/offers/WeekendOffer.h"

#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "platform/time/DateTime.h"

using Vellicor::Observer::MailEnum;

namespace {
constexpr std::int64_t kDay = 86400;
}

const Vellicor::Bean::BeanTable& WeekendOffer::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<WeekendOffer>()
                                                       .handle<&WeekendOffer::weekend>(MailEnum::GC_START)
                                                       .base<BaseOffer>();
    return table;
}

std::int64_t WeekendOffer::secondsToWeekendEnd(const Engine::DateTime& localNow, bool anyDay) {
    std::int64_t left = Vellicor::Utils::getSecondsToEndDay(localNow);
    switch (localNow.GetDayOfWeek()) {
        case Engine::DayOfWeek::Friday:
            // Tests the time left instead of the hour. At 16:00 there are 28800 seconds left,
            // equal to 86400 - 57600, so the result is 28800 + 172800 = 201600. An earlier Friday
            // hour is treated like a weekday.
            if (left <= kDay - FRIDAY_START_HOUR * 3600) return left + 2 * kDay;
            break;
        case Engine::DayOfWeek::Saturday:
            return left + kDay;
        case Engine::DayOfWeek::Sunday:
            return left;
        default:
            break;
    }
    return anyDay ? left : 0;
}

void WeekendOffer::unlockedFirst() {
    weekend();
}

void WeekendOffer::cheat() {
    if (_data)
        list(OfferModel::WEEKEND_PACK, secondsToWeekendEnd(Vellicor::Utils::getCurrentDateTime(), true));
}

void WeekendOffer::weekend() {
    if (!isUnlocked() || !check() || listed(OFFERENUM)) return;
    const std::int64_t left = secondsToWeekendEnd(Vellicor::Utils::getCurrentDateTime());
    if (left > 0) list(OfferModel::WEEKEND_PACK, left);
}
