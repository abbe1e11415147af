#pragma once

#include <cstdint>

#include "features/offers/OfferEnum.h"
#include "features/offers/OfferModel.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class IInAppManager;
class UIButtonInfoWidget;
namespace Engine {
class Button;
class Text;
}  // namespace Engine

// One offer card: its name, countdown, price and buy button, paid in gems or through the store. A card is
// not a window: while it shows, the board still counts no open window for it.
class UIOfferWidget : public Vellicor::Bean::BeanComponent {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    OfferEnum offer_type = OfferEnum::NONE;
    Engine::Ref<Engine::Text> offerNameText;
    Engine::Ref<Engine::GameObject> gemsBuyButton;
    Engine::Ref<Engine::Text> gemsBuyCost;
    Engine::Ref<Engine::GameObject> iapBuyButton;
    Engine::Ref<Engine::Text> iapBuyCost;
    Engine::Ref<Engine::Text> bonusGemsText;                                 // may be absent
    Engine::Ref<Engine::Text> LimitedTimeText, discountText, bestValueText;  // may be absent
    Engine::Ref<Engine::Text> timeLeftText;
    Engine::Ref<UIButtonInfoWidget> infoWidget;  // required by every card kind
    std::int64_t endTime = 0;                    // the offer's UTC expiry
    Engine::Ref<Engine::GameObject> noAdsLabel;  // may be absent
    OfferModel _offerItem;

    void OnEnable() override;
    void Update() override;

    // Loads one offer into the card.
    virtual void RefreshOfferWidget(const OfferModel& offerItem);
    void OnOfferBuyPressed();
    void OnInfoButtonPressed();

protected:
    // The texts every card has; a card kind runs its own after these.
    void RefreshEvoInfo();
    // The card kind's own words in its info bubble.
    void setInfo(const std::string& text);

    Vellicor::Bean::Inject<IInAppManager> inAppManager;
};
