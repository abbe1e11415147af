#pragma once

#include "platform/core/Component.h"

// The laboratory: incubators, stored alien DNA and its upgrades.
class LabController : public Engine::Component {
public:
    // The one of the game scene, or null.
    static LabController* instance;

    void Awake() override;
    void OnDestroy() override;

    // Redraws the laboratory and its incubators from the saved record.
    void RefreshLab() {}
};
