#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
}

// The time left of the starter offer, shown on its card.
class UILimitedOffer : public Engine::Component {
public:
    Engine::Ref<Engine::Text> timerText;

    void Update() override;
    // The card's own button and check: the offer card does the work.
    void OnPressed() {}
    void CheckOffer() {}
};
