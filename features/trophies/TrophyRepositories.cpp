#include "features/trophies/TrophyRepositories.h"

TrophyRepositories::TrophyRepositories() = default;

const Vellicor::Bean::BeanTable& TrophyRepositories::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<TrophyRepositories>();
    return table;
}
