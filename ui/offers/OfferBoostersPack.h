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

// The booster pack bundle.
class OfferBoostersPack final : public UIOfferWidget {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    void OnEnable() override;

private:
    // Hides the base's texts of the same name: this card's own, run after the base's.
    void RefreshEvoInfo();
};
