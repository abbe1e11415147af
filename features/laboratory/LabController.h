#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class BoxCollider2D;
}

// The laboratory: incubators, stored alien DNA and its upgrades.
class LabController : public Engine::Component {
public:
    // The one of the game scene, or null.
    static LabController* instance;

    // The area the camera may show in the zoo; a camera point outside it is moved to its closest point.
    Engine::Ref<Engine::BoxCollider2D> zooCameraBounds;

    void Awake() override;
    void OnDestroy() override;

    // Redraws the laboratory and its incubators from the saved record.
    void RefreshLab() {}
};
