#pragma once

#include <string>

#include "features/zoo/BiomeEnum.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Image;
}

// The popup that says two aliens cannot merge and leads to their biome's research.
class UIMessageAlienNoMerge : public UIBaseWindow {
public:
    Engine::Ref<Engine::Image> alienImage;
    Engine::Ref<Engine::Image> alienImage2;
    BiomeEnum _biome = BiomeEnum::SWAMP;

    // Shows both aliens' pictures, then opens.
    void Init(const std::string& alien1, const std::string& alien2, BiomeEnum biome);
    // Opens the alien research on the biome's tab.
    void OnGotoPressed();
};
