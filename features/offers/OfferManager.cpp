#include "features/offers/OfferManager.h"

#include "features/offers/IOfferRepository.h"
#include "features/store/IInAppManager.h"
#include "game/board/IDataService.h"

OfferManager::OfferManager() = default;

const Vellicor::Bean::BeanTable& OfferManager::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<OfferManager>()
                                                       .inject(&OfferManager::offerRepository)
                                                       .inject(&OfferManager::dataService)
                                                       .inject(&OfferManager::inAppManager);
    return table;
}
