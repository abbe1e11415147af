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

// The daily ascension pack: the six skins of one world, their income and the day's name.
class OfferAscensionPack final : public UIOfferWidget {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Engine::Ref<Engine::Text> infoText, evoIncomeText;
    std::vector<Engine::Ref<Engine::Image>> evoImages, evoImages2;

    void OnEnable() override;

private:
    // Hides the base's texts of the same name: this card's own, run after the base's.
    void RefreshEvoInfo();
    Vellicor::Bean::Inject<CreatureManager> _creatureManager;
};
