#pragma once

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class IDataService;
class IInAppManager;
class IOfferRepository;

// Runs the offer list and its purchase chain.
class OfferManager {
public:
    OfferManager();

    static const Vellicor::Bean::BeanTable& beanTable();

private:
    Vellicor::Bean::Inject<IOfferRepository> offerRepository;
    Vellicor::Bean::Inject<IDataService> dataService;
    Vellicor::Bean::Inject<IInAppManager> inAppManager;
};
