/*
 * Repairs a loaded record in place and lists each repair as a line of text. normalise hands one
 * Fixer to a function for each part of the record, and the Fixer both changes the values and
 * gathers the messages. Numbers and most enumerations are clamped, while list entries whose kind
 * is unknown are dropped, since no nearby value would mean the same thing. Lists are filtered or
 * cut before their elements are visited, and fixTimes runs after fixOffers because it walks the
 * offers that are left.
 */
#include "game/save/PersistentDataNormaliser.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "features/inventory/BoosterPackModel.h"
#include "game/save/PersistentData.h"

namespace Vellicor::Models {
namespace {

using N = PersistentDataNormaliser;

// A field and its name, for the tables below.
template <class T>
using Named = std::pair<const char*, T*>;

// A field's path, given as text or as a function that makes it; only a change needs it.
template <class P>
std::string name(const P& inPath) {
    // Callable paths come from at(). They are formatted here and not at the call, so checking
    // hundreds of good elements builds no strings.
    if constexpr (std::is_invocable_v<const P&>)
        return inPath();
    else
        return std::string(inPath);
}

// Records every change it makes as "path: what".
class Fixer {
public:
    std::vector<std::string> changes;

    // Both ends are allowed values. A biomeLevel[1] of 14 with the range 0 to 10 becomes 10 and
    // leaves "biomeLevel[1]: 14 clamped to 10". T is deduced from the value and from both bounds,
    // so all three must have exactly the same type; that is why 64-bit fields pass std::int64_t{0}
    // and not a plain 0.
    template <class P, class T>
    void clamp(const P& inPath, T& inValue, T inLow, T inHigh) {
        const T fixed = std::clamp(inValue, inLow, inHigh);
        if (fixed == inValue) return;
        changes.push_back(fmt::format("{}: {} clamped to {}", name(inPath), inValue, fixed));
        inValue = fixed;
    }

    // Compares enumerators by their underlying number, so the bounds must be the lowest and
    // highest values allowed. The work is done on a copy, because clamp needs a reference to a
    // number, and the copy is then written back.
    template <class P, class E>
    requires std::is_enum_v<E>
    void clampEnum(const P& inPath, E& inValue, E inLow, E inHigh) {
        using U = std::underlying_type_t<E>;
        U raw = static_cast<U>(inValue);
        clamp(inPath, raw, static_cast<U>(inLow), static_cast<U>(inHigh));
        inValue = static_cast<E>(raw);
    }

    // For values with no upper limit here. T{} is the zero of the field's own type, so one body
    // serves int and float.
    template <class P, class T>
    void atLeastZero(const P& inPath, T& inValue) {
        if (inValue < T{}) {
            changes.push_back(fmt::format("{}: {} raised to 0", name(inPath), inValue));
            inValue = T{};
        }
    }

    // Keeps the first inMax entries and loses the rest from the end. A shorter list is left alone,
    // unlike in fixLength.
    template <class P, class T>
    void cap(const P& inPath, std::vector<T>& inList, std::size_t inMax) {
        if (inList.size() <= inMax) return;
        changes.push_back(fmt::format("{}: {} entries cut to {}", name(inPath), inList.size(), inMax));
        inList.resize(inMax);
    }

    // An array of fixed length: an empty one stays empty (the board sizes it), any other gets the length.
    template <class T>
    void fixLength(const std::string& inPath, std::vector<T>& inList, std::size_t inLength, T inFill = T{}) {
        // A biomeLevel of 2 entries with length 3 keeps both and gains a 0, and one of 5 entries
        // loses its last two. Callers loop up to the list's own size afterwards, so an empty list
        // simply gives no passes.
        if (inList.empty() || inList.size() == inLength) return;
        changes.push_back(fmt::format("{}: {} entries made {}", inPath, inList.size(), inLength));
        inList.resize(inLength, inFill);
    }

    // Removes the entries for which inBad is true and keeps the others in their order. One message
    // gives the number dropped, not one for each entry.
    template <class T, class Bad>
    void dropIf(const std::string& inPath, std::vector<T>& inList, Bad inBad) {
        const auto before = inList.size();
        inList.erase(std::remove_if(inList.begin(), inList.end(), inBad), inList.end());
        if (inList.size() != before)
            changes.push_back(fmt::format("{}: {} unusable entries dropped", inPath, before - inList.size()));
    }

    // Cut at a character boundary of UTF-8.
    template <class P>
    void text(const P& inPath, std::string& inText, std::size_t inMax) {
        if (inText.size() <= inMax) return;
        std::size_t end = inMax;
        // inText[end] is the first byte to be cut off. If it is a continuation byte, the cut would
        // split a character, so end moves back to that character's first byte. With a limit of 32
        // and a three-byte character at bytes 31 to 33, byte 32 is a continuation and byte 31 is
        // not, so 31 bytes are kept. The index is valid because the text is longer than inMax.
        while (end > 0 && (static_cast<unsigned char>(inText[end]) & 0xC0) == 0x80)
            --end;
        changes.push_back(fmt::format("{}: text of {} bytes cut to {}", name(inPath), inText.size(), end));
        inText.resize(end);
    }
};

// The path of an element, "prefix[i]suffix"; the prefix is a text or another such path.
template <class P>
auto at(P inPrefix, std::size_t inIndex, const char* inSuffix = "") {
    // Captures by value, so a path can serve as the prefix of another: at(at("listOffers", 2,
    // ".rewards"), 0, ".type") yields "listOffers[2].rewards[0].type". A text prefix is held as a
    // bare pointer, so the characters must outlive the returned function.
    return
        [inPrefix, inIndex, inSuffix] { return fmt::format("{}[{}]{}", name(inPrefix), inIndex, inSuffix); };
}

// Levels count from 1 and worlds from 0, hence the subtraction: level LEVELS_PER_WORLD still gives
// world 0 and the next level gives world 1. Level 0 and below also give world 0.
int worldOfLevel(int inLevel) {
    return inLevel <= 0 ? 0 : (inLevel - 1) / BoardGeometry::LEVELS_PER_WORLD;
}

// Repairs one branch's board; normalise calls it once for each of the three. An empty board stays
// empty, but once a board has any world, every world in it ends with exactly SLOTS slots.
void fixWorlds(Fixer& fix, const std::string& inPath, std::vector<WorldStruct>& inWorlds) {
    if (inWorlds.empty()) return;
    fix.fixLength(inPath, inWorlds, N::WORLDS);
    for (std::size_t w = 0; w < inWorlds.size(); ++w) {
        WorldStruct& world = inWorlds[w];
        const auto slotsPath = at(inPath.c_str(), w, ".creaturesArray");
        auto& slots = world.creaturesArray;
        // Handled here and not by fixLength for two reasons: an empty slot list must be filled as
        // well, such as that of a world just added above, and each new slot needs its own index as
        // id, which a single fill value cannot give.
        if (slots.size() != static_cast<std::size_t>(N::SLOTS)) {
            fix.changes.push_back(fmt::format("{}: {} slots made {}", slotsPath(), slots.size(), N::SLOTS));
            // Taken before the resize, to know where the new slots begin. When the list was too
            // long, this equals SLOTS and the filling loop does not run.
            const std::size_t old = std::min(slots.size(), static_cast<std::size_t>(N::SLOTS));
            slots.resize(N::SLOTS);
            for (std::size_t s = old; s < slots.size(); ++s)
                slots[s] = CreatureStruct{-1, static_cast<int>(s)};
        }
        fix.clamp(at(inPath.c_str(), w, ".creaturesNum"), world.creaturesNum, 0, N::SLOTS);
        for (std::size_t s = 0; s < slots.size(); ++s) {
            CreatureStruct& slot = slots[s];
            // -1 is an empty slot, so it is the lower bound. This clamp comes before the world
            // check below, so a level above the top is first brought down and then judged by the
            // world of the top level.
            fix.clamp(at(slotsPath, s, ".level"), slot.level, -1, N::MAX_LEVEL);
            fix.clamp(at(slotsPath, s, ".id"), slot.id, 0, N::SLOTS - 1);
            // A creature of another world would be rebuilt into that world's row, over its slot.
            if (slot.level >= 0 && worldOfLevel(slot.level) != static_cast<int>(w)) {
                fix.changes.push_back(fmt::format("{}: level {} does not belong to world {}; emptied",
                                                  at(slotsPath, s)(), slot.level, w));
                // Only the level is reset. The slot keeps its id and its place in the row.
                slot.level = -1;
            }
        }
    }
}

// Covers the small structures inside the record: quests, tasks, trophies, timers, incubator tanks
// and the account texts. Plain progress counters such as eggsClicked are not checked here.
void fixNested(Fixer& fix, PersistentData& d) {
    // 42 is allowed because it marks the chains as done; the quests themselves are 0 to 41.
    fix.clamp("questData.currentQuest", d.questData.currentQuest, 0, 42);
    auto& endless = d.questData.endlessData;
    fix.clamp("questData.endlessData.currentQuest", endless.currentQuest, 0, 3);
    fix.atLeastZero("questData.endlessData.endlessRound", endless.endlessRound);
    fix.clamp("questData.endlessData.currentDifficulty", endless.currentDifficulty, 0, 3);
    fix.clampEnum("questData.endlessData.currentReward", endless.currentReward, RewardType::none,
                  RewardType::coinspack);
    fix.clamp("taskData.currentTask", d.taskData.currentTask, 0, 6);
    fix.clamp("taskData.evosToFuseLevel", d.taskData.evosToFuseLevel, 0, N::MAX_LEVEL);

    fix.fixLength("trophyData.trophyLevel", d.trophyData.trophyLevel, N::WORLDS);
    fix.fixLength("trophyData.evosMerged", d.trophyData.evosMerged, N::WORLDS);
    // The lengths are settled first, so this loop also visits entries just added, which are 0 and
    // pass without a message.
    for (std::size_t i = 0; i < d.trophyData.trophyLevel.size(); ++i)
        fix.clamp(at("trophyData.trophyLevel", i), d.trophyData.trophyLevel[i], 0, 3);
    fix.fixLength("trophyCustomData", d.trophyCustomData,
                  static_cast<std::size_t>(PersistentData::TROPHY_COUNT));
    for (std::size_t i = 0; i < d.trophyCustomData.size(); ++i)
        fix.clamp(at("trophyCustomData", i, ".level"), d.trophyCustomData[i].level, 0, 3);

    fix.fixLength("x2Data.eraTimers", d.x2Data.eraTimers, N::WORLDS);
    // Six is a maximum, not a fixed length, so a record with fewer tanks keeps its number.
    fix.cap("incubator.tanks", d.incubator.tanks, 6);
    for (std::size_t i = 0; i < d.incubator.tanks.size(); ++i)
        fix.clampEnum(at("incubator.tanks", i, ".state"), d.incubator.tanks[i].state,
                      ::Incubator::IncubatorTankState::ready, ::Incubator::IncubatorTankState::finished);

    fix.text("FBInfo.userId", d.FBInfo.userId, N::MAX_TEXT);
    fix.text("FBInfo.firstName", d.FBInfo.firstName, N::MAX_TEXT);
    fix.text("FBInfo.lastName", d.FBInfo.lastName, N::MAX_TEXT);
    fix.text("dailyReward.lastRewardClaimedTime", d.dailyReward.lastRewardClaimedTime, N::MAX_SHORT_TEXT);
}

// Raises negative upgrade levels to 0 and sets no upper limit. The tables pair each name with a
// pointer to the field, so the loop writes into the record although the pairs themselves are
// copies. A new upgrade needs a row here to be checked.
void fixUpgrades(Fixer& fix, PersistentData& d) {
    auto& u = d.upgradesData;
    for (auto [name, level] :
         std::initializer_list<Named<int>>{{"eggSpawn", &u.eggSpawn},
                                           {"piggyBank", &u.piggyBank},
                                           {"upgradeWorld1", &u.upgradeWorld1},
                                           {"upgradeWorld2", &u.upgradeWorld2},
                                           {"upgradeWorld3", &u.upgradeWorld3},
                                           {"upgradeWorld4", &u.upgradeWorld4},
                                           {"upgradeWorld5", &u.upgradeWorld5},
                                           {"upgradeWorld6", &u.upgradeWorld6},
                                           {"upgradeWorld7", &u.upgradeWorld7},
                                           {"eggQuality", &u.eggQuality},
                                           {"tapPower", &u.tapPower},
                                           {"merger", &u.merger},
                                           {"upgradeWorldCapacity", &u.upgradeWorldCapacity},
                                           {"eggQualityEpic", &u.eggQualityEpic},
                                           {"upgradex10chance", &u.upgradex10chance},
                                           {"upgradePigValue", &u.upgradePigValue},
                                           {"upgradeComboLine", &u.upgradeComboLine},
                                           {"upgradeComboMult", &u.upgradeComboMult},
                                           {"upgradeCost", &u.upgradeCost},
                                           {"upgradeDNABonus", &u.upgradeDNABonus},
                                           {"upgradeDNADrop", &u.upgradeDNADrop}})
        fix.atLeastZero(std::string("upgradesData.") + name, *level);

    // These levels sit directly in the record, so their paths carry no prefix.
    for (auto [name, level] :
         std::initializer_list<Named<int>>{{"labUpgradeShuttleFuel", &d.labUpgradeShuttleFuel},
                                           {"labUpgradeShuttleSpeed", &d.labUpgradeShuttleSpeed},
                                           {"labUpgradeADNKIncome", &d.labUpgradeADNKIncome},
                                           {"labUpgradeGoldIncome", &d.labUpgradeGoldIncome},
                                           {"labUpgradeLowerPrice", &d.labUpgradeLowerPrice},
                                           {"labUpgradeCheaperResearch", &d.labUpgradeCheaperResearch},
                                           {"dnaBankLevel", &d.dnaBankLevel},
                                           {"purchaseLevel", &d.purchaseLevel}})
        fix.atLeastZero(name, *level);
}

// Brings the arrays with one entry per level to LEVELS entries, along with a few short arrays.
// Added flags are false and added counts are 0; the flags and counts already there are not judged.
void fixLevelArrays(Fixer& fix, PersistentData& d) {
    for (auto [name, flags] : std::initializer_list<Named<std::vector<bool>>>{
             {"creaturesInvent", &d.creaturesInvent},
             {"creaturesInventCulture", &d.creaturesInventCulture},
             {"creaturesInventWar", &d.creaturesInventWar},
             {"creaturesInventAllTime", &d.creaturesInventAllTime},
             {"creaturesInventCultureAllTime", &d.creaturesInventCultureAllTime},
             {"creaturesInventWarAllTime", &d.creaturesInventWarAllTime},
             {"creaturesUnlocked", &d.creaturesUnlocked},
             {"creaturesUnlockedOld", &d.creaturesUnlockedOld}})
        fix.fixLength(name, *flags, N::LEVELS);
    for (auto [name, counts] : std::initializer_list<Named<std::vector<int>>>{
             {"timeLeftToCreaturesUnlocked", &d.timeLeftToCreaturesUnlocked},
             {"creaturesPurchased", &d.creaturesPurchased},
             {"creaturesPurchasedCoins", &d.creaturesPurchasedCoins}})
        fix.fixLength(name, *counts, N::LEVELS);
    fix.fixLength("boostersPurchased", d.boostersPurchased, 2);

    fix.fixLength("biomeLevel", d.biomeLevel, 3);
    for (std::size_t i = 0; i < d.biomeLevel.size(); ++i)
        fix.clamp(at("biomeLevel", i), d.biomeLevel[i], 0, 10);
    // Always three entries, one per biome.
    if (d.labUpgradeIncubationTime.size() != 3) {
        fix.changes.push_back(
            fmt::format("labUpgradeIncubationTime: {} entries made 3", d.labUpgradeIncubationTime.size()));
        // Resized directly because fixLength would leave an empty list empty, and this one must
        // have its three entries.
        d.labUpgradeIncubationTime.resize(3, 0);
    }
    for (std::size_t i = 0; i < d.labUpgradeIncubationTime.size(); ++i)
        fix.clamp(at("labUpgradeIncubationTime", i), d.labUpgradeIncubationTime[i], 0, 10);
}

void fixZoo(Fixer& fix, PersistentData& d) {
    // An unknown type is dropped, since clamping it would turn the creature into another kind.
    fix.dropIf("zooCreatures", d.zooCreatures, [](const ZooCreatureModel& alien) {
        return alien.type < ZooCreatureEnum::cat || alien.type > ZooCreatureEnum::manta;
    });
    // Cut only after the drop, so that unusable entries take no room from good ones: of 300
    // entries with 60 bad ones, all 240 good ones stay under the limit of 256. The other lists
    // filtered by dropIf follow the same order.
    fix.cap("zooCreatures", d.zooCreatures, N::MAX_ZOO_CREATURES);
    for (std::size_t i = 0; i < d.zooCreatures.size(); ++i)
        fix.clamp(at("zooCreatures", i, ".level"), d.zooCreatures[i].level, 1, 4);
    // At most 9 entries, each from 0 to 4. A shorter list is not filled up.
    fix.cap("zooUnlock", d.zooUnlock, 9);
    for (std::size_t i = 0; i < d.zooUnlock.size(); ++i)
        fix.clamp(at("zooUnlock", i), d.zooUnlock[i], 0, 4);
}

// An opened pack whose items cannot be read is given back as an unopened pack of its kind.
void fixOpenedPack(Fixer& fix, PersistentData& d) {
    OpenedBoosterPack& pack = d.openedBoosterPack;
    const bool isPack = pack.id == ItemEnum::BOOSTER_PACK_COMMON || pack.id == ItemEnum::BOOSTER_PACK_EPIC;
    // The resting state, with nothing waiting and no pack named, needs no repair and leaves no
    // message.
    if (!pack.waiting() && pack.id == ItemEnum::none) return;
    // A pack is usable only if its id is one of the two pack kinds and it holds exactly ITEMS
    // items. Any other pack is emptied, and only one with a known kind can be given back.
    if (!isPack || pack.items.size() != static_cast<std::size_t>(BoosterPackModel::ITEMS)) {
        fix.changes.push_back(fmt::format("openedBoosterPack: pack {} with {} items unreadable{}",
                                          static_cast<int>(pack.id), pack.items.size(),
                                          isPack ? ", given back unopened" : ", dropped"));
        // Must come before the reset on the next line, which clears the id read here.
        if (isPack) d.inventory.Add(Item::getBooster(pack.id, 1));
        pack = OpenedBoosterPack{};
        return;
    }
    for (std::size_t i = 0; i < pack.items.size(); ++i) {
        BoosterPackItem& item = pack.items[i];
        fix.clampEnum(at("openedBoosterPack.items", i, ".type"), item.type, RewardType::none,
                      RewardType::coinspack);
        fix.clampEnum(at("openedBoosterPack.items", i, ".typeSkin"), item.typeSkin, BranchType::science,
                      BranchType::war);
        // The meaning of value depends on the type, so this is worked out after the type has been
        // clamped. For a skin or creature it is a level and must be at least 1; for the rest it is
        // an amount. A value of 0 therefore becomes 1 on a creature but stays 0 on a coinspack.
        const bool level = item.type == RewardType::skin || item.type == RewardType::creature;
        fix.clamp(at("openedBoosterPack.items", i, ".value"), item.value, level ? 1 : 0,
                  level ? N::MAX_LEVEL : N::MAX_STACK);
    }
}

// Repairs the item stacks, then the skins, then the opened pack, then the skin counters. The pack
// waits until the stacks have been filtered and cut, so a pack given back to the inventory cannot
// be lost to that cut.
void fixInventory(Fixer& fix, PersistentData& d) {
    auto& items = d.inventory.items;
    fix.dropIf("inventory.items", items,
               [](const Item& item) { return item.id < ItemEnum::BOOSTER_1 || item.id > ItemEnum::EGG; });
    fix.cap("inventory.items", items, N::MAX_ITEMS);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        // The class follows from the kind; a stack of another class would never be found again.
        if (const TypeItem type = Item::typeOf(item.id); item.type != type) {
            fix.changes.push_back(fmt::format("{}: {} made {}", at("inventory.items", i, ".type")(),
                                              static_cast<int>(item.type), static_cast<int>(type)));
            item.type = type;
        }
        // A stack of 0 is valid and stays in the list.
        fix.clamp(at("inventory.items", i, ".value"), item.value, 0, N::MAX_STACK);
        // Eggs have their own, shorter range for evoLevel, 0 to 2. An egg with 5 becomes 2, while
        // the same 5 on another item is kept if MAX_LEVEL allows it.
        const int maxLevel = item.id == ItemEnum::EGG ? 2 : N::MAX_LEVEL;
        fix.clamp(at("inventory.items", i, ".evoLevel"), item.evoLevel, 0, maxLevel);
    }

    auto& skins = d.skins;
    // The level says which skin this is, so a skin outside 1 to MAX_LEVEL is dropped and not moved
    // to the nearest level.
    fix.dropIf("skins.items", skins.items,
               [](const SkinModel& skin) { return skin.evoLevel < 1 || skin.evoLevel > N::MAX_LEVEL; });
    fix.cap("skins.items", skins.items, N::MAX_SKINS);
    for (std::size_t i = 0; i < skins.items.size(); ++i) {
        SkinModel& skin = skins.items[i];
        fix.clampEnum(at("skins.items", i, ".branch"), skin.branch, BranchType::science, BranchType::war);
        // Up to LAST_SHARED_LEVEL the branches share their levels, and such skins are filed under
        // science. A level 12 skin marked war becomes science. The branch has been clamped just
        // above, so only a valid but unsuitable one gets this far.
        if (skin.evoLevel <= BoardGeometry::LAST_SHARED_LEVEL && skin.branch != BranchType::science) {
            fix.changes.push_back(at("skins.items", i, ".branch: levels up to 30 are science")());
            skin.branch = BranchType::science;
        }
        fix.clamp(at("skins.items", i, ".value"), skin.value, 0, N::MAX_STACK);
    }
    fixOpenedPack(fix, d);
    // These are arrays of eight by type, so there is no length to repair, only the counts.
    for (auto [name, counts] :
         std::initializer_list<Named<std::array<int, 8>>>{{"skins.collected", &skins.collected},
                                                          {"skins.collectedWar", &skins.collectedWar},
                                                          {"skins.collectedCul", &skins.collectedCul}})
        for (std::size_t w = 0; w < counts->size(); ++w)
            fix.clamp(at(name, w), (*counts)[w], 0, N::MAX_STACK);
}

void fixOffers(Fixer& fix, PersistentData& d) {
    // An offer is identified by its name, so one with an unknown name is dropped whole, with its
    // rewards.
    fix.dropIf("listOffers", d.listOffers, [](const OfferModel& offer) {
        return offer.name < OfferEnum::NONE || offer.name > OfferEnum::coins_pack;
    });
    fix.cap("listOffers", d.listOffers, N::MAX_OFFERS);
    for (std::size_t i = 0; i < d.listOffers.size(); ++i) {
        OfferModel& offer = d.listOffers[i];
        fix.clampEnum(at("listOffers", i, ".type"), offer.type, OfferTypeEnum::any, OfferTypeEnum::group7);
        fix.atLeastZero(at("listOffers", i, ".costInGems"), offer.costInGems);
        fix.text(at("listOffers", i, ".bundle"), offer.bundle, N::MAX_SHORT_TEXT * 2);
        // Kept as a path function because it serves twice: by itself for the length check, and as
        // the prefix for each reward's fields.
        const auto rewardsPath = at("listOffers", i, ".rewards");
        fix.cap(rewardsPath, offer.rewards, N::MAX_REWARDS);
        for (std::size_t r = 0; r < offer.rewards.size(); ++r) {
            RewardModel& reward = offer.rewards[r];
            fix.clampEnum(at(rewardsPath, r, ".type"), reward.type, RewardType::none, RewardType::coinspack);
            fix.clampEnum(at(rewardsPath, r, ".branch"), reward.branch, BranchType::science, BranchType::war);
            // Negative levels are allowed down to -MAX_LEVEL, so they must not be raised to 0
            // here.
            fix.clamp(at(rewardsPath, r, ".level"), reward.level, -N::MAX_LEVEL, N::MAX_LEVEL);
        }
    }
}

// Money and counters that only ever grow from zero: a negative one is damage, shown and saved back
// otherwise.
void fixMoney(Fixer& fix, PersistentData& d) {
    // Coins are reached through a getter and a setter, so the check works on a copy. The setter is
    // called only when the copy was changed, which leaves a good record untouched.
    float coins = d.Coins();
    fix.atLeastZero("coins", coins);
    if (coins != d.Coins()) d.Coins(coins);
    // The array is const, but its pointers lead to writable fields, so the loop below can still
    // repair them. The size is part of the type and has to grow with a new row.
    const std::array<Named<int>, 12> counts{{{"gems", &d.gems},
                                             {"gemsPurchased", &d.gemsPurchased},
                                             {"gemsMaxValueOwned", &d.gemsMaxValueOwned},
                                             {"gemsGainedTotal", &d.gemsGainedTotal},
                                             {"gemsSpentTotal", &d.gemsSpentTotal},
                                             {"cheatedGems", &d.cheatedGems},
                                             {"dnaBankValue", &d.dnaBankValue},
                                             {"dnaBankLevel", &d.dnaBankLevel},
                                             {"goldDNA", &d.goldDNA},
                                             {"goldDNAActive", &d.goldDNAActive},
                                             {"worldResets", &d.worldResets},
                                             {"launchedTimes", &d.launchedTimes}}};
    for (const auto& [name, value] : counts)
        fix.atLeastZero(name, *value);
    const std::array<Named<float>, 6> amounts{{{"coinsPS", &d.coinsPS},
                                               {"alienDNA", &d.alienDNA},
                                               {"alienDNAPS", &d.alienDNAPS},
                                               {"alienDNAStored", &d.alienDNAStored},
                                               {"cheatedCoins", &d.cheatedCoins},
                                               {"timePlayed", &d.timePlayed}}};
    for (const auto& [name, value] : amounts)
        fix.atLeastZero(name, *value);
}

// Saved times outside the years 1970 to 9999 are no real times, and spans taken from them overflow.
void fixTimes(Fixer& fix, PersistentData& d) {
    // 0 stays: it is a new record's "never".
    fix.clamp("lastLoginTime", d.lastLoginTime, std::int64_t{0}, N::MAX_TICKS);
    // These two are in seconds, whereas lastLoginTime above is in ticks of 100 nanoseconds and so
    // has its own limit. Mixing up the limits would let a seconds value far beyond the year 9999
    // through.
    fix.clamp("timeStartPlay", d.timeStartPlay, std::int64_t{0}, N::MAX_UNIX_SECONDS);
    fix.clamp("lastUnixTime", d.lastUnixTime, std::int64_t{0}, N::MAX_UNIX_SECONDS);
    // Counted in whole days. 253402300799 / 86400 rounds down to 2932896, which is the last day of
    // 9999.
    fix.clamp("lastDay", d.lastDay, std::int64_t{0}, N::MAX_UNIX_SECONDS / 86400);
    // The offers' timeLeft is checked here with the other times and held to the same limit in
    // seconds. fixOffers has already cut the list, so no message concerns an offer that is gone.
    for (std::size_t i = 0; i < d.listOffers.size(); ++i)
        fix.clamp(at("listOffers", i, ".timeLeft"), d.listOffers[i].timeLeft, std::int64_t{0},
                  N::MAX_UNIX_SECONDS);
}

// Besides the shuttle stages and the incubator eggs, this also repairs the events. The lists are
// only shortened, never filled up.
void fixShuttleAndIncubators(Fixer& fix, PersistentData& d) {
    auto& stages = d.shuttle.stages;
    fix.cap("shuttle.stages", stages, static_cast<std::size_t>(ShuttleModel::MAX_STAGES));
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // 0 is a cursor not yet placed, which the repair after loading places.
        fix.clampEnum(at("shuttle.stages", i, ".substageType"), stages[i].substageType,
                      static_cast<ShuttleSubstageEnum>(0), ShuttleSubstageEnum::completed);
        // Only the lower end is checked; the index is not compared with a number of tasks.
        fix.atLeastZero(at("shuttle.stages", i, ".indexTask"), stages[i].indexTask);
        fix.clampEnum(at("shuttle.stages", i, ".task.type"), stages[i].task.type, TaskType::none,
                      TaskType::shuttleFuel);
    }
    fix.atLeastZero("shuttle.flyCount", d.shuttle.flyCount);

    fix.cap("incubatorEggs", d.incubatorEggs, static_cast<std::size_t>(PersistentData::INCUBATOR_COUNT));
    for (std::size_t i = 0; i < d.incubatorEggs.size(); ++i) {
        fix.clampEnum(at("incubatorEggs", i, ".typeEgg"), d.incubatorEggs[i].typeEgg, BiomeEnum::SWAMP,
                      BiomeEnum::GRASS);
        fix.atLeastZero(at("incubatorEggs", i, ".countOpened"), d.incubatorEggs[i].countOpened);
    }
    // The single incubatorEgg is a field of its own beside the list above, so it needs its own
    // check.
    fix.clampEnum("incubatorEgg.typeEgg", d.incubatorEgg.typeEgg, BiomeEnum::SWAMP, BiomeEnum::GRASS);

    fix.cap("events", d.events, N::MAX_EVENTS);
    for (std::size_t i = 0; i < d.events.size(); ++i) {
        EventModel& event = d.events[i];
        fix.text(at("events", i, ".EventName"), event.EventName, N::MAX_SHORT_TEXT);
        fix.clampEnum(at("events", i, ".status"), event.status, EventStatus::nonactive,
                      EventStatus::completed);
        // Days past the first MAX_EVENT_DAYS are cut from the end; the contents of the days that
        // stay are not checked.
        fix.cap(at("events", i, ".dayly"), event.dayly, N::MAX_EVENT_DAYS);
    }
}

}  // namespace

// Changes the record in place and returns one line for each repair, so an empty result means that
// nothing was changed. The single fields come first, then the parts.
std::vector<std::string> PersistentDataNormaliser::normalise(PersistentData& d) {
    Fixer fix;
    fix.text("appVersion", d.appVersion, MAX_VERSION_TEXT);
    fix.text("lastOpenedVersion", d.lastOpenedVersion, MAX_VERSION_TEXT);
    fix.text("AppleId", d.AppleId, MAX_TEXT);
    fix.clamp("evoMaxLevel", d.evoMaxLevel, 0, MAX_LEVEL);
    fix.clamp("evoMaxLevelAllTime", d.evoMaxLevelAllTime, 0, MAX_LEVEL);
    // An index of a world, so it ends at WORLDS - 1; the capacity below is a count and may equal
    // SLOTS.
    fix.clamp("worldUnlocked", d.worldUnlocked, 0, WORLDS - 1);
    fix.clamp("maxCreaturesNum", d.maxCreaturesNum, 0, SLOTS);
    fix.clampEnum("tutorialStep", d.tutorialStep, TutorialStep::init, TutorialStep::disable);
    fix.clampEnum("locSetup", d.locSetup, LocaleType::EN, LocaleType::ES);
    fix.clampEnum("currentBranch", d.currentBranch, BranchType::science, BranchType::war);

    fixNested(fix, d);
    fixUpgrades(fix, d);
    fixWorlds(fix, "worldData", d.worldData);
    fixWorlds(fix, "worldDataCulture", d.worldDataCulture);
    fixWorlds(fix, "worldDataWar", d.worldDataWar);
    fixLevelArrays(fix, d);
    fixZoo(fix, d);
    fixInventory(fix, d);
    fixOffers(fix, d);
    fixShuttleAndIncubators(fix, d);
    fixMoney(fix, d);
    fixTimes(fix, d);
    // changes is a member of a local object, which a plain return would copy, so the move is
    // written out.
    return std::move(fix.changes);
}

}  // namespace Vellicor::Models
