#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
}

// The cooldown overlay of a rewarded-video button: while the player's video budget refills or the
// global ad cooldown runs, the overlay shows the time left and the button on the same object is off.
class RewardVideoButtonWidget : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> cooldownWidget;
    Engine::Ref<Engine::Text> cooldownText;
    bool isGCDonly = false;  // only the global ad cooldown holds this button back

    void OnEnable() override;
    void Update() override;

private:
    void setBusy(bool inBusy);
};
