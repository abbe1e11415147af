#pragma once

#include <array>
#include <string>

#include "features/zoo/BiomeEnum.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class IncubatorManager;

// One row of the laboratory's egg storage: the stored eggs of one biome and the button that puts one
// into the first free incubator.
class LabStorageEggWidget : public Vellicor::Bean::BeanComponent {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Vellicor::Bean::Inject<IncubatorManager> _incubatorManager;
    BiomeEnum biomeType = BiomeEnum::SWAMP;
    Engine::Ref<Engine::Image> eggImage;
    Engine::Ref<Engine::Button> putEggButton;
    Engine::Ref<Engine::Text> eggCountText;
    Engine::Ref<Engine::Image> biomeIcon;
    Engine::Ref<Engine::Text> infoText;
    std::array<std::string, 3> biomeIcons;  // by biome

    // Refreshes the row, then registers it.
    void OnEnable() override;

    void RefreshWidget();
    void OnPutPressed();

private:
    IncubatorManager* incubators() const;
};
