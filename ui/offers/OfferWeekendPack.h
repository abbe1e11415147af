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

// The weekend pack: the skin of the highest creature and a day of double income.
class OfferWeekendPack final : public UIOfferWidget {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Engine::Ref<Engine::Image> evoImage, evoImageEpic;
    Engine::Ref<Engine::Text> evoNameText, x2AddTimeText;
    int evoMult = 0;  // read by nothing

    void OnEnable() override;

private:
    // Hides the base's texts of the same name: this card's own, run after the base's.
    void RefreshEvoInfo();
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
};
