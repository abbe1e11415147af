#pragma once

#include <array>

#include "features/offers/BaseOffer.h"

// The daily ascension pack: the six skins of one world for gems, a world per weekday, listed for at most
// twelve hours and never past local midnight, once that world has been completed at some time.
class AscensionPackOffer final : public BaseOffer {
public:
    AscensionPackOffer() : BaseOffer(OfferEnum::ascension_pack, 18) {}

    static const Vellicor::Bean::BeanTable& beanTable();

    static constexpr std::int64_t MAX_SECONDS = 43200;
    // The weekday templates, 0 Sunday to 6 Saturday.
    static const std::array<const OfferModel*, 7>& weeklyOffers();
    // The world of the offer's first ascended-skin reward; 0 without one.
    static int getSkinEraFromOffer(const OfferModel& offer);

    void unlockedFirst() override;
    void cheat() override;
    // Today's world has been completed at some time.
    bool check() override;

    // A new local day (0 Sunday to 6 Saturday).
    void newDay(int day);
    void unlockedlevel(int level);

private:
    static int today();
    // The last level of today's world.
    static int lastLevelOfToday();
    void listDay(int day);
};
