#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

// The gem-vault counter of the HUD: the gems in the vault, red once the vault is full.
class UIDnaBankPanelWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Text> gemsQuantityText;
    Engine::Color normalColor = Engine::Color::white();  // the text's colour while the vault has room
    Engine::Ref<Engine::Animator> anim;

    void Start() override;
    // Shows the vault's gems and replays the counter's animation.
    void RefreshGems(float gems);
};
