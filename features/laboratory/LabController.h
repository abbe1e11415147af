#pragma once

#include <array>
#include <vector>

#include "features/zoo/BiomeEnum.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace Engine {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine
class GameController;
class IncubatorManager;
class ZooManager;

// The zoo's control centre: the biomes' level steps, the egg of the incubator that finishes first, the
// zoo's alien DNA per second and income boost on the HUD, the count of unlocked incubators, the camera
// inside the zoo and a biome's level-up.
class LabController : public Vellicor::Bean::BeanComponent {
public:
    using Object = Engine::Ref<Engine::GameObject>;
    static constexpr int BIOMES = 3;

    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    // The one of the game scene, or null.
    static LabController* instance;

    Vellicor::Bean::Inject<IncubatorManager> _incubatorManager;
    Vellicor::Bean::Inject<ZooManager> _zooManager;
    // The area the camera may show in the zoo; a camera point outside it is moved to its closest point.
    Engine::Ref<Engine::BoxCollider2D> zooCameraBounds;
    std::vector<Engine::Ref<Engine::BoxCollider2D>> zooBounds;  // by biome: where its aliens wander
    std::array<Engine::Vector2, BIOMES> biomesPos{};            // by biome: camera targets
    Engine::Vector2 incubatorPos{};
    // Level steps per biome: step i shows while the biome's level is above i.
    std::vector<Object> biomeStatesSwamp, biomeStatesDesert, biomeStatesGrass;
    std::array<Object, BIOMES> biomeFxLevelUp;
    Object eggObject;
    Engine::Ref<Engine::SpriteRenderer> eggSprite;
    Engine::Vector2 spawnPoint{};
    Object creatureContainer;  // parent of the living aliens
    int incubatorsUnlocked = 0;
    GameController* _gameController = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RefreshLab();
    void RefreshIncubators();
    void RefreshBiomesLevelState();
    void RefreshAlienDNAPS();
    // Raises a biome's level unless it is at its last step. Charges nothing and saves nothing: the
    // research window does both.
    void LevelUpBiome(int ind);
    void MoveCameraToSpawn();
    void MoveCameraToBiome(int inBiome);
    void MoveCameraToIncubator();
    void MoveCameraToPos(Engine::Vector2 inPosition);
    // Takes 8 hours off the first unlocked incubator's egg.
    void BoostEggTime();
    // The number of level steps, which is the top biome level.
    int topBiomeLevel() const { return static_cast<int>(biomeStatesDesert.size()); }

private:
    void refreshEgg();
    void refreshTimer();
    const std::vector<Object>& statesOf(int inBiome) const;
};
