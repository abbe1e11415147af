#pragma once

#include "features/offers/BaseOffer.h"

namespace Engine {
class DateTime;
}

// The weekend pack: Friday 16:00 to Sunday 24:00, local time.
class WeekendOffer final : public BaseOffer {
public:
    WeekendOffer() : BaseOffer(OfferEnum::weekend_pack, 12) {}

    static const Vellicor::Bean::BeanTable& beanTable();

    void unlockedFirst() override;
    void cheat() override;
    // Lists the pack until Sunday midnight when the game scene starts inside the weekend window.
    void weekend();

    // Seconds from a local time to Sunday midnight inside the window Friday 16:00 to Sunday 24:00; 0
    // outside it. With anyDay, a weekday outside the window gives the seconds to its midnight.
    static std::int64_t secondsToWeekendEnd(const Engine::DateTime& localNow, bool anyDay = false);

    static constexpr int FRIDAY_START_HOUR = 16;
};
