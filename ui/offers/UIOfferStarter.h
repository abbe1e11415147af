#pragma once

#include <vector>

#include "game/framework/Inject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

class IInAppManager;
namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The starter offer's window: shows the pack's creature. Its button only closes it; the starter pack is
// bought from its card.
class UIOfferStarter : public UIBaseWindow {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Engine::Ref<Engine::Text> offerValueText;  // not written
    Engine::Ref<Engine::Text> buyButtonText;
    std::vector<Engine::Ref<Engine::Image>> evoImages;

    void OnEnable() override;
    void OnBuyButtonPressed();

private:
    Vellicor::Bean::Inject<IInAppManager> inAppManager;  // not used
};
