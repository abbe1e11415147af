#pragma once

class OffersManager;
class UIIngame;
class UIOfferShop;
class UIOfferStarter;
class UIOfferWeekly;

namespace Scenes {
class SceneBindings;
}

namespace Scenes::SceneMainOffers {

// What the offer builder made, for the binding list.
struct Built {
    UIOfferShop* shop = nullptr;
    UIOfferWeekly* weekly = nullptr;
    UIOfferStarter* starter = nullptr;
};

// The offer cards in the gem shop's offers tab, the weekly and starter windows, and the HUD's offers
// and weekly-offer buttons, bound to the offers manager.
Built build(UIIngame& hud, OffersManager& offers);

void require(SceneBindings& out, const Built& built, const OffersManager& offers);

}  // namespace Scenes::SceneMainOffers
