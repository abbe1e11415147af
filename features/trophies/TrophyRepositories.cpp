/*
 * Holds the fixed trophy definitions and decides from the saved record whether a tier can be
 * claimed. The constructor spreads each table row into a map entry per trophy. The queries then
 * build on each other: getTrophyData reads the level and progress, isActiveEra compares them with
 * the definition, and isClaimable joins that with isCompletedEra. refresh acts on the answer by
 * raising markers; nothing here writes the saved record.
 */
#include "features/trophies/TrophyRepositories.h"

#include <algorithm>

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "ui/collections/UICollections.h"
#include "ui/hud/UIIngame.h"

namespace {

using Vellicor::Managers::Trophy::TrophyLogicStruct;
using Vellicor::Managers::Trophy::TrophyTaskEnum;
using R = RewardType;
using T = TrophyTaskEnum;

// The three arrays are read by the same tier index, with an amount counted in units of its reward.
// ERA4 asks for 125, 250 and 500 merges and pays 100 gems, then 1 boosterpack, then 2.
struct Row {
    TrophyEnum trophy;
    TrophyTaskEnum task;
    std::array<float, 3> thresholds;
    std::array<float, 3> amounts;
    std::array<RewardType, 3> rewards;
};

// Every tier of a trophy asks for the same task.
const Row kTable[] = {
    {TrophyEnum::ERA1, T::merge, {750, 2000, 5000}, {5, 25, 1}, {R::goldDna, R::gems, R::boosterpack}},
    {TrophyEnum::ERA2, T::merge, {300, 600, 1200}, {25, 10, 1}, {R::gems, R::goldDna, R::boosterpack}},
    {TrophyEnum::ERA3, T::merge, {175, 375, 750}, {50, 15, 1}, {R::gems, R::goldDna, R::boosterpack}},
    {TrophyEnum::ERA4, T::merge, {125, 250, 500}, {100, 1, 2}, {R::gems, R::boosterpack, R::boosterpack}},
    {TrophyEnum::ERA5, T::merge, {100, 200, 400}, {150, 1, 2}, {R::gems, R::boosterpack, R::boosterpack}},
    {TrophyEnum::ERA6, T::merge, {75, 150, 300}, {200, 1, 400}, {R::gems, R::boosterpackEpic, R::gems}},
    {TrophyEnum::ERA7,
     T::merge,
     {50, 100, 200},
     {250, 1, 2},
     {R::gems, R::boosterpackEpic, R::boosterpackEpic}},
    {TrophyEnum::RESET, T::reset, {1, 5, 15}, {1, 1, 750}, {R::boosterpack, R::boosterpackEpic, R::gems}},
    {TrophyEnum::COLLECT_GOLD_DNA,
     T::goldDNA,
     {10, 100, 250},
     {50, 1, 2},
     {R::gems, R::boosterpackEpic, R::boosterpackEpic}},
    {TrophyEnum::DAY_ENTER_GAME,
     T::daily_reward,
     {5, 10, 30},
     {50, 3, 3},
     {R::gems, R::boosterpack, R::boosterpackEpic}},
    {TrophyEnum::ASCEND_ERA,
     T::ascend,
     {1, 5, 15},
     {1, 1, 2},
     {R::boosterpack, R::boosterpackEpic, R::boosterpackEpic}},
    {TrophyEnum::OPEN_BOOSTERS,
     T::open_booster,
     {5, 20, 50},
     {150, 5, 5},
     {R::gems, R::boosterpack, R::boosterpackEpic}},
    {TrophyEnum::COMBO_BONUS, T::combo_bonus, {25, 150, 300}, {50, 75, 150}, {R::gems, R::gems, R::gems}},
    {TrophyEnum::HATCH_ALIENS, T::hatch_aliens, {10, 25, 50}, {75, 125, 250}, {R::gems, R::gems, R::gems}},
    {TrophyEnum::UPGRADE_BIOMES, T::upgrade_biomes, {5, 10, 30}, {75, 125, 250}, {R::gems, R::gems, R::gems}},
};

}  // namespace

TrophyRepositories::TrophyRepositories() {
    for (const Row& row : kTable) {
        TrophyLogicStruct logic;
        logic.taskType.fill(row.task);
        logic.taskValue = row.thresholds;
        logic.rewardType = row.rewards;
        logic.reward = row.amounts;
        // The map keeps the first entry of a key, so a second row for the same trophy would be
        // ignored.
        trophy.emplace(row.trophy, logic);
    }
}

const Vellicor::Bean::BeanTable& TrophyRepositories::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<TrophyRepositories>().inject(&TrophyRepositories::_data);
    return table;
}

const TrophyLogicStruct& TrophyRepositories::getTrophy(TrophyEnum inTrophy) const {
    // Static because the function returns a reference, which must outlive the call. It stands for
    // a trophy absent from the table.
    static const TrophyLogicStruct kNone{};
    const auto found = trophy.find(inTrophy);
    return found != trophy.end() ? found->second : kNone;
}

TrophyRepositories::TrophyStruct TrophyRepositories::getTrophyData(TrophyEnum inTrophy) const {
    const auto i = static_cast<std::size_t>(inTrophy);
    if (!_data || i >= _data->trophyCustomData.size()) return {};
    return _data->trophyCustomData[i];
}

bool TrophyRepositories::isCompletedEra(TrophyEnum inTrophy) const {
    return getTrophyData(inTrophy).level >= TrophyLogicStruct::TIERS;
}

bool TrophyRepositories::isActiveEra(TrophyEnum inTrophy) const {
    const TrophyStruct data = getTrophyData(inTrophy);
    // Thresholds are running totals, since a claim raises the level and leaves the progress alone.
    // RESET at level 1 compares with 5: progress 4 is too little, 5 is enough. At level 3 the
    // clamp picks the last tier again, which is why this answer alone can't show that something is
    // left to claim.
    const int tier = std::clamp(data.level, 0, TrophyLogicStruct::TIERS - 1);
    return static_cast<float>(data.value()) >= getTrophy(inTrophy).taskValue[static_cast<std::size_t>(tier)];
}

bool TrophyRepositories::isClaimable(TrophyEnum inTrophy) const {
    // Without the first test a completed trophy would stay claimable for as long as its progress
    // meets the third threshold.
    return !isCompletedEra(inTrophy) && isActiveEra(inTrophy);
}

void TrophyRepositories::refresh(TrophyEnum inTrophy) {
    if (!isClaimable(inTrophy)) return;
    UIIngame* hud = GameController::hud();
    // With no HUD the request is dropped, not kept; a later refresh of a claimable trophy raises
    // the markers.
    if (!hud) return;
    // The window may be absent while the HUD exists, so the icon below is shown independently of
    // it.
    if (UICollections* collections = hud->uiCollections.get()) collections->showMarkerTrophies = true;
    GOU::setActive(hud->icoNewCollections, true);
}
