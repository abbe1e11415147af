#pragma once

#include <vector>

#include "features/store/ProductStruct.h"
#include "game/framework/Inject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

class IInAppManager;
namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The weekly offer's window: the weekly store product's gems, three creatures of the highest level and a
// day of double income, bought through the store.
class UIOfferWeekly : public UIBaseWindow {
public:
    UIOfferWeekly();

    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Engine::Ref<Engine::Text> offerValueText, buyButtonText,
        x2InfoText;  // the buy button holds buyButtonText
    std::vector<Engine::Ref<Engine::Image>> evoImages;
    ProductStruct _product;

    void OnEnable() override;
    void OnBuyButtonPressed();

    static constexpr int X2_HOURS = 24;

private:
    Vellicor::Bean::Inject<IInAppManager> inAppManager;
};
