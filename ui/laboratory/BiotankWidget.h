#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// One tank of the older incubator window: it only shows whether the saved tank is locked.
class BiotankWidget : public Engine::Component {
public:
    int tankID = 1;  // counted from 1
    Engine::Ref<Engine::GameObject> lockedFrame;

    // Shows the lock from the saved record's older incubator.
    void Refresh();
    // Does nothing.
    void OnPressed() {}
};
