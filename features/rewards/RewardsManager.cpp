/*
 * Grants rewards by turning the type's number into a member function. A RewardModel is first
 * copied into stored fields; the second GetReward checks them, fills in a default origin, takes a
 * local copy, runs the grant on it and clears the fields. Composite rewards such as the last skin
 * or the coins pack go through that same path again with grantNested, which overwrites the fields
 * while the outer grant is running, so a grant must read its argument and not the fields. Record,
 * board and HUD can each be null, and the grants test for that.
 */
#include "features/rewards/RewardsManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/calendar/DailyRewardController.h"
#include "features/inventory/InventoryManager.h"
#include "features/inventory/Item.h"
#include "features/inventory/SkinModel.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"
#include "ui/boosts/UIBoosts.h"
#include "ui/collections/UICollections.h"
#include "ui/hud/UIIngame.h"
#include "ui/rewards/UIDailyReward.h"
#include "ui/shops/UIDnaBankPanelWidget.h"
#include "ui/shuttle/UIShuttle.h"

namespace {

using Vellicor::Utils;

constexpr int kLastWorld = BoardGeometry::WORLDS - 1;  // skinEra levels name a world 0 to 6
constexpr float kX2RewardSeconds = 7200.0f;  // two hours of double income
constexpr float kX2CapSeconds = 86400.0f;    // the x2 boost never holds more than a day
constexpr float kSecondsPerHour = 3600.0f;
constexpr float kSecondsPerMinute = 60.0f;

// Returns shared ownership, so the record stays alive while a grant works on it.
std::shared_ptr<Vellicor::Models::PersistentData> record() {
    return PersistentDataManager::Instance();
}

// For grants that need the board: logs the reward type when there is none and returns null, which
// the caller must test. creatureAt and addSkin read the instance directly, because they have work
// to do without a board.
GameController* board(RewardType inType) {
    GameController* gc = GameController::instance;
    if (!gc)
        Engine::Log::error("GetReward: no board controller for reward type {}", static_cast<int>(inType));
    return gc;
}

// Toward zero, within the int range (a float beyond it has no int value).
int truncated(float inValue) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(inValue)) return 0;
    // As a float INT_MAX rounds up to 2147483648, so >= catches that value too; the next lower
    // float, 2147483520, fits an int.
    if (inValue >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (inValue <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(inValue);
}

int addSaturated(int inA, int inB) {
    // Adds in 64 bits, where two ints cannot overflow, and only then clamps: 2147483000 + 1000
    // gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(inA) + inB, INT_MIN, INT_MAX));
}

// Creature levels start at 1, so 0 is refused like a negative level or one above TOP_LEVEL. inType
// serves the log alone.
bool creatureExists(int inLevel, RewardType inType) {
    if (inLevel >= 1 && inLevel <= BoardGeometry::TOP_LEVEL) return true;
    Engine::Log::warning("GetReward: reward type {} names no creature of level {}", static_cast<int>(inType),
                         inLevel);
    return false;
}

}  // namespace

RewardsManager* RewardsManager::instance = nullptr;

// Offers the class as IRewardManager and has dataService injected, which lastCreatureLevel depends
// on.
const Vellicor::Bean::BeanTable& RewardsManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<RewardsManager>().provides<IRewardManager>().inject(
            &RewardsManager::dataService);
    return table;
}

void RewardsManager::Awake() {
    instance = this;
}

void RewardsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// ---- granting -------------------------------------------------------------------------------------

RewardsManager::Grant RewardsManager::grantOf(RewardType inType) {
    // Indexed by the type's number; `none` grants nothing.
    static constexpr std::array<Grant, 24> kGrants = {
        nullptr,                              // none
        &RewardsManager::grantIncomeX2,       // incomeX2
        &RewardsManager::grantWarpAD,         // warpAD
        &RewardsManager::grantCoins,          // pigX2
        &RewardsManager::grantCreature,       // creature
        &RewardsManager::grantGems,           // gems
        &RewardsManager::grantCoins,          // coins
        &RewardsManager::grantMerger,         // merger
        &RewardsManager::grantGemVault,       // gemvault
        &RewardsManager::grantGoldDna,        // goldDna
        &RewardsManager::grantDailyRestore,   // dailyRestore
        &RewardsManager::grantSkin,           // skin
        &RewardsManager::grantBoosterPack,    // boosterpack
        &RewardsManager::grantBoosterPack,    // boosterpackEpic
        &RewardsManager::grantShuttleBoost,   // shuttleboost
        &RewardsManager::grantAlienDNA,       // alienDNA
        &RewardsManager::grantLastCreature,   // lastCreature
        &RewardsManager::grantLastSkin,       // lastSkin
        &RewardsManager::grantIncomeX2Value,  // incomeX2Value
        &RewardsManager::grantSkinEra,        // skinEra
        &RewardsManager::grantGemsPurchased,  // gemsPurchased
        &RewardsManager::grantLastOneSkin,    // lastOneSkin
        &RewardsManager::grantPigCoins,       // pigCoins
        &RewardsManager::grantCoinsPack,      // coinspack
    };
    // A negative number or one past the 24 entries gives null instead of a read outside the table.
    // The table is positional, so a new reward type needs its entry at exactly its enum number.
    const auto index = static_cast<std::int64_t>(inType);
    return index >= 0 && index < static_cast<std::int64_t>(kGrants.size())
               ? kGrants[static_cast<std::size_t>(index)]
               : nullptr;
}

// Overwrites all five stored fields, so nothing of an earlier reward carries over into this one.
bool RewardsManager::GetReward(const RewardModel& reward, const std::string& source,
                               const std::string& detail) {
    _rewardType = reward.type;
    _rewardValue = reward.value;
    _rewardLevel = reward.level;
    _rewardBranchType = reward.branch;
    fromObj = reward.fromObj;
    return GetReward(source, detail);
}

// Works on the reward the fields hold. True means that the type has a grant and the value was
// finite; the grant itself may still have found no record or board to act on.
bool RewardsManager::GetReward(const std::string& source, const std::string& detail) {
    const Grant grant = grantOf(_rewardType);
    if (!grant) {
        Engine::Log::warning("GetReward: unknown reward type {} refused", static_cast<int>(_rewardType));
        return false;
    }
    if (!std::isfinite(_rewardValue)) {
        // Infinite coins or gems would make the saved record unwritable.
        Engine::Log::warning("GetReward: reward type {} with value {} refused", static_cast<int>(_rewardType),
                             _rewardValue);
        return false;
    }
    // Must come before the copy is taken, or the grant would not see the default origin.
    applyDefaultOrigin();
    const RewardModel reward = stored();
    (this->*grant)(reward, source, detail);
    // Resets the type to none, so calling this overload again without a new reward is refused
    // instead of paying twice.
    clearStored();
    return true;
}

RewardModel RewardsManager::stored() const {
    RewardModel reward;
    reward.type = _rewardType;
    reward.value = _rewardValue;
    reward.level = _rewardLevel;
    reward.branch = _rewardBranchType;
    reward.fromObj = fromObj;
    return reward;
}

void RewardsManager::applyDefaultOrigin() {
    // An origin given by the caller wins; types without a case below go on with an empty one.
    if (fromObj) return;
    GameController* gc = GameController::instance;
    UIIngame* ui = GameController::hud();
    switch (_rewardType) {
        case RewardType::gems:
            if (gc) fromObj = gc->canvasCommon;
            break;
        case RewardType::skin:
        case RewardType::skinEra:
            if (ui) fromObj = ui->fxContainer;
            break;
        case RewardType::boosterpack:
        case RewardType::boosterpackEpic:
            if (UICollections* collections = ui ? ui->uiCollections.get() : nullptr)
                fromObj = collections->gameObject().ref();
            break;
        default:
            break;
    }
}

void RewardsManager::clearStored() {
    _rewardType = RewardType::none;
    _rewardValue = 0.0f;
    _rewardLevel = 0;
    fromObj.reset();
}

// An inner reward passes the same type check, finite check and default origin as an outer one.
// Once it has been granted the fields are cleared, so a caller that grants several must pass all
// values each time.
void RewardsManager::grantNested(RewardType inType, float inValue, int inLevel, BranchType inBranch,
                                 Engine::Ref<Engine::GameObject> inOrigin) {
    _rewardType = inType;
    _rewardValue = inValue;
    _rewardLevel = inLevel;
    _rewardBranchType = inBranch;
    fromObj = std::move(inOrigin);
    GetReward("", "");
}

// Hands the delta to the data service and returns the level of the creature it answers with.
// Without a service the result is 0, and callers stop at 0 or below.
int RewardsManager::lastCreatureLevel(int inDelta) {
    if (IDataService* data = dataService.get()) return data->getLastCreature(inDelta).level;
    Engine::Log::error("GetReward: no data service to find the last creature");
    return 0;
}

// ---- the grants -----------------------------------------------------------------------------------

void RewardsManager::boostX2(float inSeconds) {
    const auto data = record();
    if (!data) return;
    // Adds to the time still left, up to the cap: with 82800 seconds left, two more hours make
    // 90000, which is cut to 86400.
    data->boostX2Cooldown = std::min(data->boostX2Cooldown + inSeconds, kX2CapSeconds);
    if (UIIngame* ui = GameController::hud()) {
        GOU::setActive(ui->uiBoostX2, true);
        ui->RefreshCoinsPSValue();
    }
}

void RewardsManager::grantIncomeX2(const RewardModel&, const std::string&, const std::string&) {
    boostX2(kX2RewardSeconds);
}

// The value counts hours, so 0.5 adds 1800 seconds.
void RewardsManager::grantIncomeX2Value(const RewardModel& r, const std::string&, const std::string&) {
    boostX2(r.value * kSecondsPerHour);
}

void RewardsManager::grantWarpAD(const RewardModel& r, const std::string&, const std::string&) {
    GameController* gc = board(r.type);
    if (!gc) return;
    const UIIngame* ui = GameController::hud();
    const UIBoosts* boosts = ui ? ui->uiBoosts.get() : nullptr;
    // The boosts window sets the length when it is reachable, and its default constant does
    // otherwise. Both are minutes, so 30 would become 1800 seconds.
    const int minutes = boosts ? boosts->boostTimeWarpADtime : UIBoosts::DEFAULT_TIME_WARP_AD_MINUTES;
    gc->Timewarp(static_cast<float>(minutes) * kSecondsPerMinute);
}

// Serves coins and pigX2 alike; the type matters only for the log and the effect.
void RewardsManager::grantCoins(const RewardModel& r, const std::string&, const std::string&) {
    if (GameController* gc = board(r.type)) gc->AddCoinsNoMults(r.value);
    playEffect(r);
}

void RewardsManager::grantPigCoins(const RewardModel& r, const std::string&, const std::string&) {
    playEffect(r);  // the piggy bank has paid already; this is its effect alone
}

void RewardsManager::creatureAt(int inLevel) {
    if (!creatureExists(inLevel, RewardType::creature)) return;
    GameController* gc = GameController::instance;
    const auto data = record();
    // Spawning needs the board, the record and a yes from the availability check. If one is
    // missing, the creature goes to the inventory as an item, so the reward is kept; the return
    // above that step prevents giving it twice.
    if (gc && data && Utils::canSpawnCreatureAvailability(inLevel)) {
        gc->SpawnCreatureAtRandomPos(inLevel, -1, data->currentBranch);
        return;
    }
    Vellicor::Managers::GrandManager::InventoryManager().pickUpItem(Item::getCreature(inLevel, 1));
}

void RewardsManager::grantCreature(const RewardModel& r, const std::string&, const std::string&) {
    creatureAt(r.level);
}

void RewardsManager::grantLastCreature(const RewardModel& r, const std::string&, const std::string&) {
    // The reward's level is a delta here, not a creature level.
    const int level = lastCreatureLevel(r.level);
    if (level > 0) creatureAt(level);
}

void RewardsManager::grantGems(const RewardModel& r, const std::string& source, const std::string& detail) {
    // The fraction is dropped, so 7.9 gives 7 gems.
    if (GameController* gc = board(r.type)) gc->AddGems(truncated(r.value), source, detail);
    playEffect(r);
}

void RewardsManager::grantGemsPurchased(const RewardModel& r, const std::string& source, const std::string&) {
    if (GameController* gc = board(r.type)) gc->AddGemsPurchased(truncated(r.value), source);
    playEffect(r);
}

void RewardsManager::grantMerger(const RewardModel& r, const std::string&, const std::string&) {
    if (GameController* gc = board(r.type)) gc->StartMerger();
}

// Adds to the bank value in the record and not to the board's gems, stopping at the int limits.
// The panel is refreshed from the new total, so the sum has to come first.
void RewardsManager::grantGemVault(const RewardModel& r, const std::string&, const std::string&) {
    const auto data = record();
    if (!data) return;
    data->dnaBankValue = addSaturated(data->dnaBankValue, truncated(r.value));
    if (UIIngame* ui = GameController::hud())
        if (UIDnaBankPanelWidget* panel = ui->dnaBankPanel.get()) panel->RefreshGems(data->dnaBankValue);
    playEffect(r);
}

void RewardsManager::grantGoldDna(const RewardModel& r, const std::string&, const std::string&) {
    const auto data = record();
    if (!data) return;
    data->goldDNA = addSaturated(data->goldDNA, truncated(r.value));
    playEffect(r);
}

void RewardsManager::grantAlienDNA(const RewardModel& r, const std::string&, const std::string&) {
    if (GameController* gc = board(r.type)) gc->AddAlienDNA(r.value);
    playEffect(r);
}

// The restore goes first, so that the widgets are refreshed after the calendar has changed.
void RewardsManager::grantDailyRestore(const RewardModel&, const std::string&, const std::string&) {
    if (DailyRewardController* daily = DailyRewardController::instance) daily->DailyRewardRestoreFromSave();
    if (UIIngame* ui = GameController::hud())
        if (UIDailyReward* window = ui->uiDailyReward.get()) window->RefreshWidgets();
}

// Record and board are handled independently: without a board the skin is still stored. With both,
// the skin is in the record before reSkining runs.
void RewardsManager::addSkin(int inLevel, BranchType inBranch) {
    if (!creatureExists(inLevel, RewardType::skin)) return;
    if (const auto data = record()) data->skins.Add(SkinModel::createSkin(inLevel, inBranch), 1);
    if (GameController* gc = GameController::instance) gc->reSkining(inLevel, inBranch);
}

void RewardsManager::grantSkin(const RewardModel& r, const std::string&, const std::string&) {
    // addSkin makes the same check, but the picture for the effect needs an existing level as
    // well.
    if (!creatureExists(r.level, r.type)) return;
    addSkin(r.level, r.branch);
    playEffect(r, {Utils::GetCreatureImage(r.level, true, r.branch)});
}

void RewardsManager::grantSkinEra(const RewardModel& r, const std::string&, const std::string&) {
    const auto data = record();
    if (!data) return;
    // Worlds count from 0, so the last one is WORLDS - 1; beyond it the level formula below would
    // leave the creature range.
    if (r.level < 0 || r.level > kLastWorld) {
        Engine::Log::warning("GetReward: skinEra of world {} refused", r.level);
        return;
    }
    const BranchType current = data->currentBranch;
    // Worlds before FIRST_BRANCH_WORLD are the same for all branches, so their skins are stored
    // under science.
    const BranchType branch = r.level >= BoardGeometry::FIRST_BRANCH_WORLD ? current : BranchType::science;
    std::vector<std::string> pictures;
    for (int k = 0; k < GameController::LEVELS_PER_WORLD; ++k) {
        // World 0 starts at level 1 and each later world starts LEVELS_PER_WORLD higher. The
        // pictures are collected so that the whole set plays as one effect.
        const int level = GameController::LEVELS_PER_WORLD * r.level + 1 + k;
        addSkin(level, branch);
        pictures.push_back(Utils::GetCreatureImage(level, true, current));
    }
    playEffect(r, pictures);
}

// A creature up to LAST_SHARED_LEVEL has one skin, stored under science. Above that level science,
// war and culture each have their own, so three nested grants run, each with its own effect.
void RewardsManager::grantLastSkin(const RewardModel& r, const std::string&, const std::string&) {
    const int level = lastCreatureLevel(r.level);
    if (level <= 0) return;
    const std::vector<BranchType> branches =
        level > BoardGeometry::LAST_SHARED_LEVEL
            ? std::vector<BranchType>{BranchType::science, BranchType::war, BranchType::culture}
            : std::vector<BranchType>{BranchType::science};
    // Each nested grant clears the stored origin, so only the first one starts at the reward's origin.
    Engine::Ref<Engine::GameObject> origin = r.fromObj;
    for (const BranchType branch : branches) {
        grantNested(RewardType::skin, 0.0f, level, branch, origin);
        origin.reset();
    }
}

// Grants a single skin: that of the current branch above LAST_SHARED_LEVEL, and that of science up
// to it or when there is no record.
void RewardsManager::grantLastOneSkin(const RewardModel& r, const std::string&, const std::string&) {
    const int level = lastCreatureLevel(r.level);
    if (level <= 0) return;
    const auto data = record();
    const BranchType current = data ? data->currentBranch : BranchType::science;
    const BranchType branch = level <= BoardGeometry::LAST_SHARED_LEVEL ? BranchType::science : current;
    // r refers to the local copy made in GetReward, so its origin is untouched when the nested
    // grant overwrites and clears the stored one.
    grantNested(RewardType::skin, 0.0f, level, branch, r.fromObj);
}

void RewardsManager::grantBoosterPack(const RewardModel& r, const std::string&, const std::string&) {
    const ItemEnum pack =
        r.type == RewardType::boosterpackEpic ? ItemEnum::BOOSTER_PACK_EPIC : ItemEnum::BOOSTER_PACK_COMMON;
    InventoryManager& inventory = Vellicor::Managers::GrandManager::InventoryManager();
    const int packs = iconsUpTo(r.value, INT_MAX);
    // Each pack is picked up as an item of its own; a count of zero adds none.
    for (int i = 0; i < packs; ++i)
        inventory.pickUpItem(Item(pack, 1));
    playEffect(r);
    if (UIIngame* ui = GameController::hud()) GOU::setActive(ui->icoNewBoosters, true);
}

void RewardsManager::grantShuttleBoost(const RewardModel& r, const std::string&, const std::string&) {
    if (UIIngame* ui = GameController::hud())
        if (UIShuttle* shuttle = ui->uiShuttle.get()) shuttle->WarpJump(r.value);
}

void RewardsManager::grantCoinsPack(const RewardModel& r, const std::string&, const std::string&) {
    const auto data = record();
    if (!data) return;
    // Multiplies the record's coinsPS by the value, so 500 and 3600 pay 1800000 coins. The product
    // passes the finite check of GetReward, which refuses it if it has become infinite.
    grantNested(RewardType::coins, data->coinsPS * r.value, 0, BranchType::science, r.fromObj);
}
