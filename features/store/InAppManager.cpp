#include "features/store/InAppManager.h"

InAppManager::InAppManager() = default;

const Vellicor::Bean::BeanTable& InAppManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<InAppManager>().provides<IInAppManager>();
    return table;
}
