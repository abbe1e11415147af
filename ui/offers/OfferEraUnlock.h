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

// The era unlock pack: the skin of the highest level in each branch it applies to, its income and
// hours of double income.
class OfferEraUnlock final : public UIOfferWidget {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Engine::Ref<Engine::Image> evoImage, evoImageWar, evoImageCulture;
    Engine::Ref<Engine::Text> evoIncomeText, x2AddTimeText;

    void OnEnable() override;
    void RefreshOfferWidget(const OfferModel& offerItem) override;

private:
    // Hides the base's texts of the same name: this card's own, run after the base's.
    void RefreshEvoInfo();
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    Vellicor::Bean::Inject<GameController> _GC;
    Vellicor::Bean::Inject<CreatureManager> _creatureManager;
};
