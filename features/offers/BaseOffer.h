#pragma once

#include "features/offers/OfferEnum.h"
#include "features/offers/OfferModel.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class IOfferRepository;
namespace Vellicor::Models {
class PersistentData;
}

// What every offer rule shares: its offer and unlock level, the tests of being unlocked, and three mail
// handlers (a first reach of the unlock level, the developer cheat, the withdrawal after a world reset).
// A rule lists and withdraws its offer through the offer repository; listing again replaces it.
class BaseOffer {
public:
    BaseOffer(OfferEnum inOffer, int inUnlockLevel) : OFFERENUM(inOffer), UNLOCKLEVEL(inUnlockLevel) {}
    virtual ~BaseOffer() = default;
    BaseOffer(const BaseOffer&) = delete;
    BaseOffer& operator=(const BaseOffer&) = delete;

    static const Vellicor::Bean::BeanTable& beanTable();

    const OfferEnum OFFERENUM;
    const int UNLOCKLEVEL;

    // Runs once, when the unlock level is first reached before any world reset.
    virtual void unlockedFirst() {}
    // Puts the offer on sale at once, whatever its conditions.
    virtual void cheat() {}
    // Whether the offer may stay on sale.
    virtual bool check() { return true; }

    // Any world reset unlocks every rule; before one, the run's highest level must reach the unlock level.
    bool isUnlocked() const;
    bool isUnlockedFirst(int level) const;
    void unlocklevel(int level);
    void offersReset();

protected:
    // Lists `offer` for `seconds` from now. Rules read the clock only with a record to list into.
    void list(const OfferModel& offer, std::int64_t seconds);
    bool listed(OfferEnum name);

    Vellicor::Bean::Inject<IOfferRepository> offerRepository;
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
};
