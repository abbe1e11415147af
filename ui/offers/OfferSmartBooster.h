#pragma once

#include <vector>

#include "ui/offers/UIOfferWidget.h"

class CreatureManager;
class GameController;
namespace Engine {
class Image;
}
namespace Vellicor::Models {
class PersistentData;
}

// The smart booster: the highest creature, as a skin once the player owns one.
class OfferSmartBooster final : public UIOfferWidget {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Engine::Ref<Engine::Image> evoImage;
    Engine::Ref<Engine::Text> evoNameText;

    void OnEnable() override;
    void RefreshOfferWidget(const OfferModel& offerItem) override;

private:
    // Hides the base's texts of the same name: this card's own, run after the base's.
    void RefreshEvoInfo();
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
};
