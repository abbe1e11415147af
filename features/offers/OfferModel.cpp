/*
 * Holds the fixed table of offers that the rules list from. Small helpers turn a compact row and
 * its rewards into an OfferModel whose timeLeft is a duration; the absolute expiry appears when
 * the repository adds the clock. The records are built at program start, so a static object in
 * another source file must not read them while it is itself being built.
 */
#include "features/offers/OfferModel.h"

#include <initializer_list>

namespace {

// Table rows fill this by position, so a field added or moved here shifts their values. Rewards
// are passed separately.
struct Entry {
    OfferEnum name = OfferEnum::NONE;
    OfferTypeEnum type = OfferTypeEnum::any;
    std::int64_t seconds = 0;
    int costInGems = 0;
    const char* bundle = "";
    bool isCostInGems = false;
    bool once = false;
};

RewardModel reward(RewardType inType, float inValue, int inLevel = 0) {
    RewardModel r;
    r.type = inType;
    r.value = inValue;
    r.level = inLevel;
    return r;
}

OfferModel offer(const Entry& inEntry, std::initializer_list<RewardModel> inRewards) {
    OfferModel o;
    o.name = inEntry.name;
    o.type = inEntry.type;
    o.timeLeft = inEntry.seconds;
    o.costInGems = inEntry.costInGems;
    o.bundle = inEntry.bundle;
    o.isCostInGems = inEntry.isCostInGems;
    o.rewards = inRewards;
    o.once = inEntry.once;
    return o;
}

// A weekday template of the daily pack: a gem price and the ascended skin of one world.
OfferModel weekday(int inCostInGems, int inWorld) {
    // Just the price is named, so the offer name stays NONE and isNone() answers true for a
    // template until its price and rewards are merged into the daily pack.
    return offer({.costInGems = inCostInGems}, {reward(RewardType::skinEra, 0.0f, inWorld)});
}

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

}  // namespace

const OfferModel OfferModel::STARTER_PACK =
    offer({OfferEnum::starter_pack, OfferTypeEnum::group5, kDay, 0, "tx_vkr_starter_pack", false, true},
          {reward(RewardType::lastCreature, 0.0f), reward(RewardType::lastCreature, 0.0f)});
const OfferModel OfferModel::SMART_BOOSTER = offer(
    {OfferEnum::smart_booster, OfferTypeEnum::group1, 3 * kHour, 0, "tx_vkr_smart_booster", false, true},
    {reward(RewardType::lastCreature, 0.0f)});
const OfferModel OfferModel::ERA_UNLOCK_OFFER = offer(
    {OfferEnum::era_unlock_offer, OfferTypeEnum::group2, 6 * kHour, 0, "tx_vkr_era_unlocked", false, true},
    {reward(RewardType::incomeX2Value, 8.0f), reward(RewardType::lastSkin, 0.0f)});
// The price of 0 and the empty rewards are filled in by weekday: on Monday, 400 gems and the skin
// of world 0.
const OfferModel OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER = offer(
    {OfferEnum::ascension_pack, OfferTypeEnum::group3, 12 * kHour, 0, "tx_vkr_ascension_pack", true, true},
    {});
const OfferModel OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_MONDAY = weekday(400, 0);
const OfferModel OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_TUESDAY = weekday(600, 1);
const OfferModel OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_WEDNESDAY = weekday(900, 2);
const OfferModel OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_THURSDAY = weekday(1250, 3);
const OfferModel OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_FRIDAY = weekday(2000, 4);
const OfferModel OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_SUTURDAY = weekday(3000, 5);
const OfferModel OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_SUNDAY = weekday(4500, 6);
const OfferModel OfferModel::WEEKEND_PACK = offer(
    {OfferEnum::weekend_pack, OfferTypeEnum::group4, 12 * kHour, 0, "tx_vkr_weekend_pack", false, false},
    {reward(RewardType::lastOneSkin, 0.0f), reward(RewardType::lastCreature, 0.0f),
     reward(RewardType::incomeX2Value, 24.0f)});
// BoosterOffer lists this for its own 999999 seconds instead of the day given here. It is not a
// once offer, so it stays listed after a grant.
const OfferModel OfferModel::BOOSTER_PACK =
    offer({OfferEnum::boosters_pack, OfferTypeEnum::group6, kDay, 0, "tx_vkr_boosters_pack", false, false},
          {reward(RewardType::boosterpack, 20.0f), reward(RewardType::boosterpackEpic, 10.0f)});
// Being a once offer, it leaves the list after its grant and comes back when CoinsPackOffer next
// sees the game scene start.
const OfferModel OfferModel::COINS_PACK =
    offer({OfferEnum::coins_pack, OfferTypeEnum::group7, 365 * kDay, 50, "tx_vkr_coins_pack", true, true},
          {reward(RewardType::coinspack, 7200.0f)});
const OfferModel OfferModel::NONE = OfferModel{};
