/*
 * Gives the saved record its behaviour: spending gems, counting upgrades, saving, resetting and
 * the repair after a read. A fresh record goes through the constructor and init, may have a text
 * read over it, and then needs afterInit, which pads lists, merges sub-models, binds the trophies
 * and migrates the version. Saving and resetting go through the shared GameDataManager and do
 * nothing to storage when there is none.
 */
#include "game/save/PersistentData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "features/calendar/EventManager.h"
#include "features/trophies/TrophyEnum.h"
#include "features/zoo/ZooManager.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/MailData.h"
#include "game/framework/Utils.h"
#include "game/save/GameDataManager.h"
#include "game/save/UpgradeVersion.h"
#include "platform/core/Runtime.h"
#include "platform/io/Json.h"
#include "platform/time/Clock.h"
#include "services/analytics/AnalyticsManager.h"

#ifndef VELLICOR_VERSION
// Used when the build defines no version. It equals the version init sets, so a fresh record then
// migrates from "0.0.0" to "0.0.0".
#define VELLICOR_VERSION "0.0.0"
#endif

namespace Vellicor::Models {
namespace {

using Managers::GM;
using Observer::MailEnum;

// Counters can hold anything a damaged record carried; sums saturate instead of overflowing.
int saturated(std::int64_t inValue) {
    return static_cast<int>(
        std::clamp<std::int64_t>(inValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int sum(std::initializer_list<int> inValues) {
    std::int64_t total = 0;
    for (const int value : inValues)
        total += value;
    return saturated(total);
}

// Truncation toward zero, defined for every float.
int truncated(float inValue) {
    if (std::isnan(inValue)) return 0;
    // The clamp is done in double because it holds the int maximum exactly, while float would
    // round it up to 2147483648, which does not fit an int. So 1e12 gives 2147483647 and -2.7
    // gives -2.
    const double clamped = std::clamp(static_cast<double>(inValue), double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    return static_cast<int>(clamped);
}

}  // namespace

// The parentheses matter: they make three zeros, where braces would make the two values 3 and 0.
PersistentData::PersistentData() : labUpgradeIncubationTime(3, 0) {}

// Only these members are reset; the others rely on their initialisers in a new object, so calling
// this on a used record is not a full reset.
void PersistentData::init() {
    inventory = InventoryModel{};
    skins = SkinsModel{};
    shuttle = ShuttleModel{};
    events.clear();
    incubatorEgg = IncubatorModel{};
    incubatorEggs.clear();
    // The new entries have no value sources yet; afterInit attaches them.
    trophyCustomData.assign(TROPHY_COUNT, Managers::Trophy::TrophyStruct{});
    lastOpenedVersion = "0.0.0";
}

void PersistentData::Coins(float inValue) {
    GM::sendMail(MailEnum::CHANGE_COINS, inValue);
    coins = inValue;
}

int PersistentData::GemsTotal() const {
    return saturated(static_cast<std::int64_t>(gems) + gemsPurchased);
}

bool PersistentData::canGemsSpend(int inGemPrice) const {
    // Compared in 64 bits and unclamped, so two large balances cannot wrap to a negative sum and
    // refuse a purchase.
    return static_cast<std::int64_t>(gems) + gemsPurchased >= inGemPrice;
}

void PersistentData::GemsSpend(int val, const std::string& type, const std::string& type2) {
    if (gems < val) {
        // The part that earned gems cannot cover comes from the purchased ones. With 30 earned, 50
        // purchased and a price of 45, 50 - (45 - 30) leaves 35 purchased and 0 earned.
        gemsPurchased =
            saturated(static_cast<std::int64_t>(gemsPurchased) - (static_cast<std::int64_t>(val) - gems));
        gems = 0;
    } else {
        gems = saturated(static_cast<std::int64_t>(gems) - val);
    }
    gemsSpentTotal = saturated(static_cast<std::int64_t>(gemsSpentTotal) + val);
    // Sent after the balances have changed, unlike the coin mail. The mail joins both types
    // without a separator and analytics joins them with an underscore: "a" and "b" become "ab" and
    // "a_b".
    GM::sendMail(MailEnum::GEMS_SPENT,
                 Observer::MailMap{{"value", val}, {"type", type + type2}, {"type2", type2}});
    AnalyticsManager::LogEvent("gems_spend", "spend_type", type + "_" + type2);
}

int PersistentData::GetEpicUpgradesNumber() const {
    const UpgradesStruct& u = upgradesData;
    return sum({u.upgradeWorldCapacity, u.eggQualityEpic, u.upgradex10chance, u.upgradePigValue,
                u.upgradeComboLine, u.upgradeCost, u.upgradeDNABonus, u.upgradeDNADrop, u.upgradeComboMult});
}

int PersistentData::GetUpgradesNumber() const {
    const UpgradesStruct& u = upgradesData;
    return sum({u.eggSpawn, u.merger, u.piggyBank, u.upgradeWorld1, u.upgradeWorld2, u.upgradeWorld3,
                u.upgradeWorld4, u.upgradeWorld5, u.upgradeWorld6, u.upgradeWorld7, u.eggQuality, u.tapPower,
                GetEpicUpgradesNumber()});
}

bool PersistentData::IsTutorialCompleted() const {
    // Relies on the order of the enumerators, so a step inserted after mergeCreature counts as
    // completed.
    return tutorialStep > TutorialStep::mergeCreature;
}

std::string PersistentData::toJson() const {
    return Engine::Json::write(*this);
}

bool PersistentData::Save(bool islocalOnly) {
    if (flaggedToDeath || tutorialStep < TutorialStep::beforeClickShop) return false;
    // The login time moves only when the flag allows it; otherwise the text keeps the earlier
    // time.
    if (isOfflineTimerResetOk) lastLoginTime = Engine::Clock::current().localTicks();
    GameData::GameDataManager* manager = GameData::GameDataManager::Inst();
    if (!manager) return false;
    manager->save(islocalOnly);
    return true;
}

void PersistentData::afterInit() {
    // Only adds entries: a list of 4 gets 5 fresh ones, and a longer list keeps its extras. This
    // also guarantees the entry 0 used at the end.
    while (incubatorEggs.size() < static_cast<std::size_t>(INCUBATOR_COUNT))
        incubatorEggs.emplace_back();
    shuttle.merge();
    Managers::GrandManager::EventManager().merge(*this);
    // Must come before attachTrophyValues, which indexes the list by enum value without a bounds
    // check.
    if (trophyCustomData.size() != static_cast<std::size_t>(TROPHY_COUNT))
        trophyCustomData.resize(TROPHY_COUNT);
    attachTrophyValues();
    for (const ZooCreatureModel& alien : zooCreatures) {
        const int kind = static_cast<int>(alien.type);
        // A negative kind would turn into a huge index in the casts below.
        if (kind < 0) continue;
        if (zooUnlock.size() <= static_cast<std::size_t>(kind))
            zooUnlock.resize(static_cast<std::size_t>(kind) + 1, 0);
        // Keeps the highest level per kind. With two entries in the list, a creature of kind 5 and
        // level 3 grows it to six and stores 3; another of level 2 changes nothing.
        if (zooUnlock[kind] < alien.level) zooUnlock[kind] = alien.level;
    }
    // Zero means not set yet, so the start time is stamped once and then kept.
    if (timeStartPlay == 0)
        timeStartPlay =
            static_cast<std::int64_t>(Utils::convertDateTimeToSeconds1970(Engine::Clock::current().utcNow()));
    // Runs while appVersion still holds the stored stamp; that is overwritten only afterwards.
    UpgradeVersion(*this).mergeVersion(lastOpenedVersion, RunningAppVersion());
    flaggedToDeath = false;
    skipRemoteSave = false;
    appVersion = RunningAppVersion();
    incubatorEggs[0].unlocked = true;
}

// The sources compute their value when called, so later changes to the counters show without
// attaching again. Replacing trophyCustomData drops them, and this must then run again.
void PersistentData::attachTrophyValues() {
    auto trophy = [this](TrophyEnum inTrophy) -> Managers::Trophy::TrophyStruct& {
        return trophyCustomData[static_cast<std::size_t>(inTrophy)];
    };
    // The world trophies carry over the older per-world levels, at most 3.
    const auto& older = trophyData.trophyLevel;
    // The index serves as enum value and as position in both older lists, so the first seven
    // enumerators must stay the world trophies in this order. An older level of 5 over a current 1
    // gives 3; an older 2 leaves a current 3 alone.
    for (int i = 0; i < 7; ++i) {
        auto& era = trophy(static_cast<TrophyEnum>(i));
        if (static_cast<std::size_t>(i) < older.size() && era.level < older[i])
            era.level = std::min(older[i], 3);
        era.getValue = [this, i] {
            const auto& merged = trophyData.evosMerged;
            // The size is tested at each call because the list can change after attaching; a
            // missing entry counts as 0.
            return static_cast<std::size_t>(i) < merged.size() ? truncated(merged[i]) : 0;
        };
    }
    trophy(TrophyEnum::RESET).getValue = [this] { return worldResets; };
    trophy(TrophyEnum::COLLECT_GOLD_DNA).getValue = [this] { return sum({goldDNA, goldDNAActive}); };
    trophy(TrophyEnum::DAY_ENTER_GAME).getValue = [this] { return dailyReward.daysRewarded; };
    trophy(TrophyEnum::ASCEND_ERA).getValue = [this] { return skins.getAllAscend(); };
    trophy(TrophyEnum::OPEN_BOOSTERS).getValue = [this] { return openBoosters; };
    trophy(TrophyEnum::COMBO_BONUS).getValue = [this] { return comboBonus; };
    // This source and the next ask the zoo manager and not the record, so they capture nothing.
    trophy(TrophyEnum::HATCH_ALIENS).getValue = [] {
        return Managers::GrandManager::ZooManager().GetZooHatchesCount();
    };
    trophy(TrophyEnum::UPGRADE_BIOMES).getValue = [] {
        return Managers::GrandManager::ZooManager().GetTotalBiomesLvel();
    };
}

void PersistentData::ResetSavedData() {
    // Flagged first: the reset replaces the live record, which may be this one.
    flaggedToDeath = true;
    if (GameData::GameDataManager* manager = GameData::GameDataManager::Inst()) manager->resetSave();
    // No member is used past the reset, since this record may have been replaced by then. The
    // scene is loaded only when a runtime exists.
    if (Engine::Runtime::hasCurrent()) Engine::SceneManager::LoadScene("SceneMain");
}

std::string PersistentData::RunningAppVersion() {
    return VELLICOR_VERSION;
}

}  // namespace Vellicor::Models
