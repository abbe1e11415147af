#include "ui/offers/UIOfferShop.h"

#include <algorithm>

#include "ui/offers/UIOfferWidget.h"

void UIOfferShop::RefreshOffer(const std::vector<OfferModel>& listOffers) {
    Engine::GameObject* container = offersContainer.get();
    if (!container) return;
    for (UIOfferWidget* card : container->GetComponentsInChildren<UIOfferWidget>(true)) {
        const auto offer = std::find_if(listOffers.begin(), listOffers.end(),
                                        [card](const OfferModel& o) { return o.name == card->offer_type; });
        if (offer == listOffers.end()) {
            card->gameObject().SetActive(false);
            continue;
        }
        // Active first, so that a card shown on screen runs its enabled notice before it is loaded.
        card->gameObject().SetActive(true);
        card->RefreshOfferWidget(*offer);
    }
}
