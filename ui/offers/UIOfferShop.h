#pragma once

#include <vector>

#include "features/offers/OfferModel.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The offer cards of the gem shop's offers tab: exactly the cards whose offer is on sale show.
class UIOfferShop : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> offersContainer;

    // Shows and loads the card of each listed offer, hides the others.
    void RefreshOffer(const std::vector<OfferModel>& listOffers);
};
