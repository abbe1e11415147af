#pragma once

#include "features/store/ProductStruct.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
class IInAppManager;
class UIButtonInfoWidget;

// The gem vault window: the gems merges put into the vault, its level's capacity and bonus, and the
// next level's; the vault is broken by buying it from the store.
class UIGemVault : public UIBaseWindow {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    UIGemVault();

    Vellicor::Bean::Inject<IInAppManager> inAppManager;
    Engine::Ref<Engine::Text> gemsValueText;
    Engine::Ref<Engine::Text> gemsBonusInfoText;
    Engine::Ref<Engine::Text> gemsBonusValue;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Text> buyButtonText;
    Engine::Ref<UIButtonInfoWidget> LevelInfoWidget;
    Engine::Ref<Engine::Text> bonusLevelText;
    Engine::Ref<Engine::Text> bonusCapacityText;
    Engine::Ref<Engine::Text> bonusAmountText;
    Engine::Ref<Engine::Text> bonusLevelNextText;
    Engine::Ref<Engine::Text> bonusCapacityNextText;
    Engine::Ref<Engine::Text> bonusAmountNextText;
    Engine::Ref<Engine::Text> valueGemVaultOffer;       // may be absent
    Engine::Ref<Engine::Text> valueBonusGemVaultOffer;  // may be absent

    // Asks the store for the vault; breaking it and paying its gems happen when the store delivers.
    void OnBuyButtonPressed();

    void OnEnable() override;

private:
    void fillTexts();

    ProductStruct _product;
};
