#pragma once

#include "features/zoo/ZooCreatureEnum.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class ZooManager;
struct ZooPrototypes;

// One alien type's row of the research window: its researched level, income and bonus, and the price
// of its next level in alien DNA or gems.
class UIAlienResearchWidget : public Engine::Component {
public:
    using Object = Engine::Ref<Engine::GameObject>;
    using Label = Engine::Ref<Engine::Text>;

    ZooCreatureEnum alienType = ZooCreatureEnum::cat;
    Engine::Ref<Engine::Image> alienImage;
    Object fxUpgrade;
    Label nameText, levelText, bonusText, incomeText;
    Engine::Ref<Engine::Button> buyButton, buyGemsButton;
    Label priceText, priceGemsText;
    Object checkImage;
    Engine::Ref<Engine::Image> progressImage;
    Object frameLocker;  // shown while the type has not been hatched at all

    void OnEnable() override;

    void Refresh();
    void OnBuyPressed();
    void OnBuyGemsPressed();

    // The next level's prices at the research discount; 9999 with an error line when there is none.
    float GetADNACost() const;
    int GetGemCost() const;

private:
    ZooManager& zoo() const;
    const ZooPrototypes* next() const;
    void unlock();
};
