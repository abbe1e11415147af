#pragma once

#include "platform/core/Component.h"

// Keeps its object under the pointer.
class CursorScript : public Engine::Component {
public:
    void Update() override;
};
