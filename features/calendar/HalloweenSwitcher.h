#pragma once

#include "platform/core/Component.h"

// A Halloween decoration: hidden from the start unless the Halloween event is running.
class HalloweenSwitcher : public Engine::Component {
public:
    void Start() override;
};
