#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace Engine {
class BoxCollider2D;
}
class UIIngamePlanet;

// The planet prototype's board: creatures produce DNA over time and when tapped, two of one level
// dropped together turn into DNA, and DNA buys new creatures. Its price table covers levels 1 and 2.
class GameControllerPlanet : public Engine::Component {
public:
    static constexpr int PRICES = 3;
    static constexpr float FUSE_DISTANCE = 1.5f;
    static constexpr float FUSE_MULTIPLIER = 2.5f;

    static GameControllerPlanet* instance;

    float dnaValue = 0.0f;
    std::vector<bool> creaturesUnlocked;
    std::vector<Engine::Ref<Engine::BoxCollider2D>> worldBounds;
    std::vector<Engine::Prefab> creaturesPrototype;  // by level
    std::array<float, PRICES> unlockCost{};
    std::array<float, PRICES> priceCost{};  // DNA price by level
    std::vector<Engine::Ref<Engine::GameObject>> creaturesArray;
    Engine::Ref<UIIngamePlanet> _uiIngame;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnCreature(int level);
    void AddDna(float val);
    void CheckFuse(Engine::GameObject* creatureObj);
    // The DNA price of a level, or null for a level the table does not cover.
    const float* price(int level) const;
};
