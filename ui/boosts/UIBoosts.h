#pragma once

#include "features/store/ProductStruct.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
class IInAppManager;

// The boosts window: x2 income, the gem vault, and time warps for a video or for gems.
class UIBoosts : public UIBaseWindow {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    UIBoosts();

    Vellicor::Bean::Inject<IInAppManager> inAppManager;
    Engine::Ref<Engine::Button> boostX2Button;
    Engine::Ref<Engine::Text> boostX2PriceText;
    Engine::Ref<Engine::Text> boostX2InfoText;
    Engine::Ref<Engine::Button> boostDNAButton;
    Engine::Ref<Engine::Text> boostDNAValue;
    Engine::Ref<Engine::Text> boostDNAValueOffer;
    int boostDNAValueTween = 0;  // the vault value being counted up on screen
    Engine::Ref<Engine::Text> boostDNAPriceText;
    Engine::Ref<Engine::GameObject> boostDNANewIco;  // badge: the gem vault reached a reminder
    Engine::Ref<Engine::Text> boostTimeWarpADtext;
    // Minutes of income a watched time-warp video pays.
    static constexpr int DEFAULT_TIME_WARP_AD_MINUTES = 60;
    int boostTimeWarpADtime = DEFAULT_TIME_WARP_AD_MINUTES;
    int warp1HCost = 0;  // gems, set in the scene
    Engine::Ref<Engine::Text> warp1HCostText;
    int warp8HCost = 0;  // gems, set in the scene
    Engine::Ref<Engine::Text> warp8HCostText;
    Engine::Ref<Engine::GameObject> goldDNANewIco;  // badge: new gold DNA to reset with

    void OnEnable() override;
    void Update() override;

    void RefreshButtonsState();
    void RefreshDNAValue();
    void OnX2BoostPressed();
    void OnDNABankPressed();
    void OnTimewarpADPressed();
    void OnTimewarp1HPressed();
    void OnTimewarp8HPressed();
    void WarpTime(float timeInSeconds);
    // The close button: the vault's badge goes with the window.
    void OnHide();

private:
    void warpForGems(int inCost, float inSeconds, const char* inDetail, const char* inBoostType);

    ProductStruct _product;
};
