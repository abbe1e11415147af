#pragma once

#include <vector>

#include "features/offers/OfferModel.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class IDataManager;
namespace Engine {
class Text;
}
namespace Vellicor::Models {
class PersistentData;
}

// The offers front of the game scene: the offer button with its new badge, redrawn whenever the list
// changes, and the weekly offer.
class OffersManager : public Vellicor::Bean::BeanComponent {
public:
    using Object = Engine::Ref<Engine::GameObject>;

    // The one of the game scene, or null.
    static OffersManager* instance;

    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Object offersButton, icoOfferNew, weeklyOfferButton;
    Engine::Ref<Engine::Text> weeklyOfferTimerText;
    bool isOfferWindowShowed = false;
    int lastOffersNum = 0;  // offers listed at the previous showing of the button

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the button while offers are listed; the badge when there are no fewer than last time.
    void RefreshOffers();
    // Starts or ends the weekly offer by the local calendar.
    void CheckOffers() {}
    void ShowOfferButton();
    void HideOfferButton();
    // Opens the gem shop on its offers tab.
    void OnOfferButtonClick();
    const std::vector<OfferModel>& listOffers() const;

private:
    Vellicor::Bean::Inject<IDataManager> dataManager;
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
};
