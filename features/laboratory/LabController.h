#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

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
    // The biome areas the aliens wander in, one per BiomeEnum.
    std::vector<Engine::Ref<Engine::BoxCollider2D>> zooBounds;
    // The camera target of the incubators and of the zoo mode.
    Engine::Vector2 incubatorPos;
    // Where hatched and merged aliens appear.
    Engine::Vector2 spawnPoint;
    // Parent of the living aliens.
    Engine::Ref<Engine::GameObject> creatureContainer;

    void Awake() override;
    void OnDestroy() override;

    // Redraws the laboratory and its incubators from the saved record.
    void RefreshLab() {}
    // Writes the zoo's alien DNA per second into the record and shows it on the zoo's HUD.
    void RefreshAlienDNAPS();
};
