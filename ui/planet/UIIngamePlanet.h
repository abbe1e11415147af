#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
}

// The planet prototype's HUD: the DNA counter. While isGui is above 0 the planet creatures ignore input.
class UIIngamePlanet : public Engine::Component {
public:
    Engine::Ref<Engine::Text> dnaValueText;
    int isGui = 0;

    void RefreshDnaValue(float val);
};
