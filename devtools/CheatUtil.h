#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A testers' button that grants coins through the reward service, with the reward's effect flying
// from the button.
class CheatUtil : public Engine::Component {
public:
    static constexpr float LAUNCH_FX_COINS = 5000.0f;

    Engine::Ref<Engine::GameObject> buttonFx;  // where the reward's effect starts

    void LaunchFx();
};
