#pragma once

#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
class IDataManager;

// The clock of the x2 income boost and of every world's combo x2 timer while the game scene runs. It
// counts only while its object is active, so the scene puts it on one that always is.
class UIBoostX2 : public Vellicor::Bean::BeanComponent {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    static constexpr float VIP_SECONDS = 28800.0f;  // a VIP's boost never runs down below eight hours

    Vellicor::Bean::Inject<IDataManager> dataManager;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Image> timerImg;

    void Update() override;
};
