#pragma once

#include "platform/core/Component.h"

// A New Year decoration: hidden from the start unless the New Year event is running.
class NewYearSwitcher : public Engine::Component {
public:
    void Start() override;
};
