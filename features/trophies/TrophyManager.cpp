#include "features/trophies/TrophyManager.h"

#include "features/trophies/TrophyRepositories.h"

TrophyManager::TrophyManager() = default;

const Vellicor::Bean::BeanTable& TrophyManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<TrophyManager>().inject(&TrophyManager::_rep);
    return table;
}
