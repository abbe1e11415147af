#include "features/zoo/ZooManager.h"

#include "game/save/PersistentData.h"

ZooManager::ZooManager() = default;

const Vellicor::Bean::BeanTable& ZooManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<ZooManager>().inject(&ZooManager::_data);
    return table;
}

int ZooManager::GetZooHatchesCount() const {
    if (!_data) return 0;
    // Every alien type lives in one of the three biomes, so the sum over the biomes is over all aliens.
    int count = 0;
    for (const ZooCreatureModel& alien : _data->zooCreatures)
        if (alien.level >= 0 && alien.level < static_cast<int>(valuesArray.size()))
            count += valuesArray[static_cast<std::size_t>(alien.level)];
    return count;
}

int ZooManager::GetTotalBiomesLvel() const {
    if (!_data) return 0;
    int total = 0;
    for (const int level : _data->biomeLevel)
        total += level;
    return total;
}
