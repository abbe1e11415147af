#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
}

// The gem-vault counter of the HUD.
class UIDnaBankPanelWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Text> valueText;

    void RefreshGems(int value);
};
