#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "features/zoo/ZooCreatureModel.h"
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
class SpriteRenderer;
}  // namespace Engine
class GameController;
class ZooController;

// A living alien of the zoo: it wanders inside its biome's area, pays alien DNA every few seconds and
// when tapped, follows a drag and asks for a merge when released. The spawn binds it (`Init`) before it
// starts.
class BaseMover : public Engine::Component {
public:
    static constexpr float INCOME_COOLDOWN = 3.0f;
    static constexpr float DRAG_START_DISTANCE = 0.1f;
    static constexpr float AT_TARGET_DISTANCE = 0.01f;
    static constexpr float MAX_STEP = 3.0f;  // the longest walk, in world units

    ZooCreatureModel model;
    std::shared_ptr<ZooController> controller;
    Engine::Ref<Engine::BoxCollider2D> worldBounds;
    Engine::Prefab alienDnaPrototype;
    Engine::Ref<Engine::GameObject> moveFX;
    Engine::Ref<Engine::Animator> bodyAnimator;
    std::vector<Engine::Ref<Engine::GameObject>> parts;
    Engine::Vector2 targetPosition;
    float coinSpawnTime = 0.0f;
    float coinSpawnCooldown = INCOME_COOLDOWN;
    float moveDuration = 0.0f;
    float pauseMovement = 0.0f;
    bool firstSpawn = true;
    Engine::Vector2 pickupPoint;
    Engine::Vector2 baseScale{1.0f, 1.0f};

    const ZooCreatureModel& Model() const { return model; }
    bool IsDragging() const { return isDragging; }
    void IsDragging(bool inValue);

    void Init(const ZooCreatureModel& inModel, Engine::Ref<Engine::BoxCollider2D> inArea,
              std::shared_ptr<ZooController> inController);
    float getCPSBoost();
    virtual float calculationCPSBoost() { return static_cast<float>(model.level); }
    virtual void CheckFuse() {}
    void SetNewTarget();
    void StopMovement();
    bool IsUiActive() const;
    // Gives the income controller back to the zoo manager; safe to call twice.
    void releaseController();
    // Every renderer drawn at its template order less 10 per place in the zoo's list.
    void setSortPosition(int inPosition);

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnDestroy() override;

protected:
    float cacheCPSBoost = 0.0f;
    bool toDeath = false;
    bool isDragging = false;
    GameController* _gameController = nullptr;

private:
    Engine::Routine showParts();
    void payIncome(float inSeconds);
    void showDNAEffect();
    void setSortingLayer(const char* inLayer);
    void pauseWalk();
    Engine::Vector2 pointerWorld() const;
    Engine::Tween walk_;
    bool walkPaused_ = false;
    // The renderers' orders as the template made them, taken at the first sort.
    std::vector<std::pair<Engine::Ref<Engine::SpriteRenderer>, int>> templateOrders_;
};
