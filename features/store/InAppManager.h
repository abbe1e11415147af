#pragma once

#include "features/store/IInAppManager.h"
#include "game/framework/BeanTable.h"

// The platform store's consumable products.
class InAppManager : public IInAppManager {
public:
    InAppManager();

    static const Vellicor::Bean::BeanTable& beanTable();
};
