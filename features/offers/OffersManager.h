#pragma once

#include <vector>

#include "features/offers/OfferModel.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class IDataManager;
class UIOfferShop;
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
    Engine::Ref<UIOfferShop> _offerShop;
    Engine::Ref<Engine::Text> weeklyOfferTimerText;
    bool isOfferWindowShowed = false;
    int lastOffersNum = 0;  // offers listed at the previous showing of the button

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Redraws the offer cards; shows the button while offers are listed, and its badge when there are no
    // fewer than last time.
    void RefreshOffers();
    // Starts or ends the weekly offer by the local calendar: it starts on Friday from 16:00 for 48 hours
    // once the run has reached level 7, and its flags clear from Sunday to Thursday.
    void CheckOffers();
    void ShowOfferButton();
    void HideOfferButton();
    // Opens the gem shop on its offers tab.
    void OnOfferButtonClick();
    const std::vector<OfferModel>& listOffers() const;

    static constexpr int WEEKLY_OFFER_MIN_LEVEL = 7;
    static constexpr int WEEKLY_OFFER_START_HOUR = 16;
    static constexpr float WEEKLY_OFFER_SECONDS = 172800.0f;  // 48 hours

private:
    Vellicor::Bean::Inject<IDataManager> dataManager;
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
};
