#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "features/offers/OfferModel.h"
#include "features/store/ProductStruct.h"
#include "game/framework/BeanTable.h"
#include "game/framework/CallbackWithData.h"
#include "game/framework/Inject.h"

class GameController;
class IDataService;
class IInAppManager;
class IOfferRepository;

namespace Vellicor::Models {
class PersistentData;
}

// Runs the offer list: expires offers on absolute UTC time and carries a bought offer from the buy
// request through the store (or the gem price) to its grant. The offer rules register beside it.
class OfferManager {
public:
    OfferManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    // Removes every expired offer and arms the timer for the next expiry.
    void initOfferFirstTimeOut();
    void tick();
    void resetOffer();
    // Starts the store purchase of a store-paid offer.
    void buyOffer(OfferModel offer);
    // The store delivered a product: grants the offer it sells, if any.
    void boughtOffer(ProductStruct product);
    // Grants an offer's rewards; the callback runs when at least one was granted.
    void useOffer(Vellicor::Models::CallbackWithData<OfferModel> data);

    // Absolute UTC second of the next expiry; 0 when none is armed. Not saved.
    std::int64_t offerTimeOut = 0;

private:
    Vellicor::Bean::Inject<IOfferRepository> offerRepository;
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    Vellicor::Bean::Inject<IDataService> dataService;
    Vellicor::Bean::Inject<IInAppManager> inAppManager;
    Vellicor::Bean::Inject<GameController> _GC;

    // The offer as it was when its purchase began, by product id: a purchase that the store delivers
    // after the offer expired (and left the list) still grants what was bought. In memory only; a
    // delivery after a restart grants the offer listed then.
    std::map<std::string, OfferModel> purchases;

    void hideShopAfterGrant();
};
