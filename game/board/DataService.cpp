#include "game/board/DataService.h"

#include "game/save/IDataManager.h"

DataService::DataService() = default;

const Vellicor::Bean::BeanTable& DataService::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<DataService>().provides<IDataService>().inject(
            &DataService::dataManager);
    return table;
}
