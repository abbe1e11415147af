#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
}

// The header of one world in the creature shop, placed before the world's first row.
class UIEraDividerWidget : public Engine::Component {
public:
    int eraLevel = 0;  // the world, counted from 1
    Engine::Ref<Engine::Text> eraNameText;
    int evoLevel = 0;  // the world's first level

    // Shown once the world is within reach (unlocked or next) and a creature three levels past its first
    // is known; titled with the world's name.
    void RefreshWidget();
};
