#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Decorations of the third world that appear as its creatures are discovered.
class World3Elements : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> elements;

    // Element i is shown exactly when the creature of level 13 + i is known.
    void RefreshElements();
};
