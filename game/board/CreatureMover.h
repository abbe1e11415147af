#pragma once

#include <optional>
#include <vector>

#include "game/board/BranchType.h"
#include "game/board/TransformCreatureMover.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Animator;
class BoxCollider2D;
}  // namespace Engine
class GameController;

// The component of every board creature and egg: it wanders in its world's area, pays its income every
// few seconds, turns a tap into coins (now and then ten-fold) and combo, hatches an egg when pressed,
// follows a drag and asks the board for a merge when released.
class CreatureMover : public Engine::Component {
public:
    static constexpr float PASSIVE_COOLDOWN = 3.0f;
    static constexpr float BOOSTED_COOLDOWN = 0.2f;
    static constexpr float DRAG_START_DISTANCE = 0.1f;
    static constexpr float AT_TARGET_DISTANCE = 0.01f;

    bool toDeath = false;
    Engine::Ref<Engine::BoxCollider2D> worldBounds;
    Engine::Ref<Engine::GameObject> moveFX;
    Engine::Ref<Engine::Animator> bodyAnimator;
    Engine::Prefab coinPrototype1;
    Engine::Prefab coinPrototype10;
    int creatureLevel = 0;
    int creatureWorld = 0;
    BranchType creatureBranch = BranchType::science;
    float coinsPS = 0.5f;
    int creatureId = 0;
    mutable float cPScurrent = 0.0f;  // the last income computed, without the laboratory factor
    float coinSpawnTime = 0.0f;
    float coinSpawnCooldown = PASSIVE_COOLDOWN;
    float coinBoostDuration = 5.0f;
    float coinBoostStartTime = 0.0f;
    Engine::Vector2 targetPosition;
    std::vector<Engine::Ref<Engine::GameObject>> parts;
    bool firstSpawn = true;
    float moveDuration = 0.0f;
    float pauseMovement = 0.0f;
    bool isTransferring = false;
    bool isDragging = false;
    bool isDragStopped = false;
    Engine::Vector2 pickupPoint;
    Engine::Ref<Engine::GameObject> hat;
    std::optional<TransformCreatureMover> _transformCreatureMover;
    bool isGold = false;

    static GameController* _GC();
    // Income per second of this creature, with its world upgrades, skins and the laboratory's factor.
    float CPScurrent() const;

    void SetNewTarget();
    void StopMovement();
    void ResumeMovement();
    void stopDrag();
    void startDrag();
    void onClick();
    void ShowCoinsText(float coinsToShow, bool whiteColor);
    bool IsUiActive() const;
    void StartDelay();
    // Where this creature stays: the end of its walk, or where it is while dragged or standing.
    Engine::Vector2 restingSpot() const;
    // Whether the pointer is over the HUD's shuttle button.
    static bool IsPointerOverShuttleButton();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    Engine::Routine startRoutine();
    void walkTo(Engine::Vector2 target, float seconds, bool transfer);
    void pauseWalk();
    void nudgeTutorial();
    void payPassiveIncome();
    void spawnCoin();
    void setSortingLayer(const char* inLayer);
    float eraFactor() const;
    Engine::Vector2 freeSpot(Engine::Vector2 inFallback);
    Engine::Vector2 walkTarget(Engine::Vector2 inFallback);
    Engine::Vector2 pointerWorld() const;

    Engine::Tween walk_;
    bool walkPaused_ = false;
};
