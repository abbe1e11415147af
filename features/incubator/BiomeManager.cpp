/*
 * Reads and raises the per-biome levels in the saved record. The reduction is worked out from the
 * current level on each call and stored nowhere, so a raised level needs no other update.
 */
#include "features/incubator/BiomeManager.h"

#include <cstddef>

#include "game/framework/GM.h"
#include "game/save/PersistentData.h"
#include "platform/log/Log.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace {

constexpr std::int64_t kSecondsPerLevel = 3600;

}  // namespace

BiomeManager::BiomeManager() = default;

const Vellicor::Bean::BeanTable& BiomeManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<BiomeManager>().inject(&BiomeManager::_data);
    return table;
}

std::int64_t BiomeManager::getUpgradeTimeByBiome(BiomeEnum inBiome) const {
    // A negative biome turns into a huge unsigned index and fails the same bounds test as one past
    // the end.
    const auto i = static_cast<std::size_t>(static_cast<std::int32_t>(inBiome));
    if (!_data || i >= _data->labUpgradeIncubationTime.size()) return 0;
    // Level 3 gives 10,800 seconds; the top level of 10 takes 10 hours off.
    return static_cast<std::int64_t>(_data->labUpgradeIncubationTime[i]) * kSecondsPerLevel;
}

bool BiomeManager::upgradeBiomeHatchTime(BiomeEnum inBiome) {
    const auto i = static_cast<std::size_t>(static_cast<std::int32_t>(inBiome));
    if (!_data || i >= _data->labUpgradeIncubationTime.size()) return false;
    int& level = _data->labUpgradeIncubationTime[i];
    if (level >= maxUpgradeIncubationTime) {
        Engine::Log::error("upgradeBiome!!! Апргейд биома достиг максимального значения");
        return false;
    }
    ++level;
    // Sent after the level is raised, so a handler that asks for the time gets the new one.
    GM::sendMail(MailEnum::BIOME_REFRESH, inBiome);
    return true;
}
