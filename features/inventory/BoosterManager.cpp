/*
 * Turns a pack item into its rewards. openBoosterPack counts the opening, mails it, picks a table
 * by the pack's kind, has forPlayer fit a copy of it to the player's levels and lets
 * BoosterPackModel make the draw. The shared tables stay constant, so one opening cannot alter the
 * next. The saved record is optional: without one the draw still happens, with both levels taken
 * as 1.
 */
#include "features/inventory/BoosterManager.h"

#include <algorithm>
#include <string>

#include "game/board/BoardGeometry.h"
#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "game/save/PersistentData.h"
#include "platform/log/Log.h"
#include "services/analytics/AnalyticsManager.h"

using RT = RewardType;

// Creature rows hold offsets from the highest level of the current run, not levels, so a table
// must pass through forPlayer before a draw.
const std::vector<UnpackConfigItem> BoosterManager::configRandomPack1 = {
    {RT::coins, 600, 840, 10, 0}, {RT::creature, -6, 0, 10, 0}, {RT::incomeX2, 1, 2, 10, 0},
    {RT::skin, 1, 30, 0, 100},    {RT::gems, 20, 40, 0, 100},   {RT::gems, 20, 40, 0, 50},
    {RT::gems, 20, 40, 0, 25},
};

const std::vector<UnpackConfigItem> BoosterManager::configRandomPack2 = {
    {RT::coins, 1200, 1800, 10, 0}, {RT::goldDna, 1, 3, 10, 0},     {RT::creature, -3, 0, 10, 0},
    {RT::incomeX2, 1, 2, 10, 0},    {RT::skin, 31, 42, 0, 100},     {RT::gems, 50, 100, 0, 100},
    {RT::gems, 50, 100, 0, 50},     {RT::boosterpack, 1, 1, 0, 25}, {RT::gems, 50, 100, 0, 25},
};

const std::vector<UnpackConfigItem> BoosterManager::SmartBooster = {{RT::gems, 100, 100, 0, 100}};

BoosterManager::BoosterManager() = default;

const Vellicor::Bean::BeanTable& BoosterManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<BoosterManager>().inject(&BoosterManager::_data);
    return table;
}

std::vector<UnpackConfigItem> BoosterManager::forPlayer(const std::vector<UnpackConfigItem>& inTable,
                                                        int inEvoMaxLevelAllTime, int inEvoMaxLevel) {
    // A level row outside 1 to 42 would name a creature that does not exist.
    const auto level = [](int inLevel) { return std::clamp(inLevel, 1, BoardGeometry::TOP_LEVEL); };
    std::vector<UnpackConfigItem> rows = inTable;
    for (UnpackConfigItem& row : rows) {
        if (row.type == RT::skin) {
            // Both ends are capped, so a range above the player's reach shrinks to a single level:
            // 31 to 42 with a best level of 25 becomes 25 to 25.
            row.min = level(std::min(row.min, inEvoMaxLevelAllTime));
            row.max = level(std::min(row.max, inEvoMaxLevelAllTime));
        } else if (row.type == RT::creature) {
            // Offsets of -6 and 0 at level 20 give 14 to 20; at level 4 they give -2 and 4, which
            // end up as 1 to 4.
            row.min = level(std::max(inEvoMaxLevel + row.min, 0));
            row.max = level(std::max(inEvoMaxLevel + row.max, 0));
        }
    }
    return rows;
}

BoosterPackModel BoosterManager::openBoosterPack(ItemEnum inId) {
    Vellicor::Models::PersistentData* data = _data.get();
    BoosterPackModel pack(data ? &data->skins : nullptr);
    if (data) data->openBoosters += 1;
    Vellicor::Managers::GM::sendMail(Vellicor::Observer::MailEnum::OPENED_BOOSTER, inId);
    const bool epic = inId == ItemEnum::BOOSTER_PACK_EPIC;
    if (!epic && inId != ItemEnum::BOOSTER_PACK_COMMON) {
        Engine::Log::warning("openBoosterPack: item {} is not a pack; nothing drawn", static_cast<int>(inId));
        return pack;
    }
    const int allTime = data ? data->evoMaxLevelAllTime : 1;
    const int current = data ? data->evoMaxLevel : 1;
    pack.generatedPack(forPlayer(epic ? configRandomPack2 : configRandomPack1, allTime, current),
                       BoosterPackModel::ITEMS);
    // boostersPurchased is indexed 0 for common and 1 for epic; a list too short for the index
    // reports 0.
    const std::size_t kind = epic ? 1 : 0;
    const int purchased = data && data->boostersPurchased.size() > kind ? data->boostersPurchased[kind] : 0;
    AnalyticsManager::LogEvent(epic ? "booster_opened_epic" : "booster_opened_common",
                               epic ? "booster_purchased_epic" : "booster_purchased_common", purchased);
    return pack;
}
