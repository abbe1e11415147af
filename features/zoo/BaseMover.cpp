/*
 * Drives one zoo creature: it wanders inside its area, pays income at intervals, and can be
 * clicked or dragged. Init supplies the model, area and controller, which Start already needs to
 * choose the first walk. From then on Update picks targets, resumes a held walk and pays income,
 * while the pointer handlers interrupt the walk. The two sides meet in isDragging, pauseMovement
 * and walkPaused_. Releasing the pointer ends in CheckFuse, which can remove this creature.
 */
#include "features/zoo/BaseMover.h"

#include <cmath>

#include "features/zoo/ZooController.h"
#include "features/zoo/ZooManager.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/time/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"

namespace {

constexpr float kPartsDelay = 0.25f;
constexpr float kEffectSeconds = 2.0f;
constexpr float kDragScale = 1.3f;
constexpr float kDragScaleSeconds = 0.2f;
constexpr float kDropScaleSeconds = 0.15f;
constexpr float kFirstWalkSeconds = 1.0f;
constexpr float kFirstWalkPause = 2.0f;
constexpr float kPauseMin = 2.0f;
constexpr float kPauseMax = 5.0f;
constexpr float kAfterReleasePause = 1.0f;
// A cached boost smaller than this counts as not yet calculated.
constexpr float kBoostCacheEpsilon = 1e-5f;

}  // namespace

void BaseMover::IsDragging(bool inValue) {
    isDragging = inValue;
    if (_gameController) _gameController->isDraggingCreature = inValue;
}

void BaseMover::Init(const ZooCreatureModel& inModel, Engine::Ref<Engine::BoxCollider2D> inArea,
                     std::shared_ptr<ZooController> inController) {
    model = inModel;
    worldBounds = std::move(inArea);
    controller = std::move(inController);
}

// Zero marks an empty cache, so a boost that really is zero is calculated again on each call,
// while another value is kept after the first.
float BaseMover::getCPSBoost() {
    if (std::abs(cacheCPSBoost) < kBoostCacheEpsilon) cacheCPSBoost = calculationCPSBoost();
    return cacheCPSBoost;
}

void BaseMover::releaseController() {
    if (!controller) return;
    // The member is emptied before destroy runs, so a call that comes back here during it returns
    // at once. The local pointer keeps the controller alive until destroy has finished.
    const std::shared_ptr<ZooController> leaving = std::move(controller);
    controller.reset();
    Vellicor::Managers::GrandManager::ZooManager().destroy(*leaving);
}

// The original orders are stored on the first call and each new order is derived from them, so
// repeated calls don't add up. A part with order 3 at position 2 gets 3 - 20 = -17. Parts keep
// their order among themselves, and a higher position lies further back.
void BaseMover::setSortPosition(int inPosition) {
    if (templateOrders_.empty())
        for (Engine::SpriteRenderer* r : gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
            templateOrders_.emplace_back(r->ref<Engine::SpriteRenderer>(), r->sortingOrder);
    for (const auto& [renderer, order] : templateOrders_)
        if (Engine::SpriteRenderer* r = renderer.get()) r->sortingOrder = order - 10 * inPosition;
}

// ---- life cycle -----------------------------------------------------------------------------------

void BaseMover::Start() {
    _gameController = GameController::instance;
    for (const auto& part : parts)
        GOU::setActive(part, false);
    if (isActiveAndEnabled()) StartCoroutine(showParts());
    if (Engine::Animator* body = bodyAnimator.get()) body->Play("Body_Appear");
    SetNewTarget();
    // Taken before any drag can enlarge the creature; both the pickup and the drop scale start
    // from this size.
    const Engine::Vector3 scale = transform().localScale();
    baseScale = {scale.x, scale.y};
    // Counting from now makes the first income fall due one full cooldown after Start.
    coinSpawnTime = Engine::Time::time();
    coinSpawnCooldown = INCOME_COOLDOWN;
}

Engine::Routine BaseMover::showParts() {
    co_await Engine::WaitForSeconds{kPartsDelay};
    for (const auto& part : parts)
        GOU::setActive(part, true);
}

void BaseMover::OnDestroy() {
    releaseController();
}

void BaseMover::Update() {
    // The pause counts from the start of a walk, not from arrival, so the next target waits for
    // the later of the two. A level 1 creature with a pause of 4 walks 1 second and stands for
    // about 3; a level 8 one walks its full 8.
    if (!isDragging &&
        Engine::Vector2::Distance(transform().position().xy(), targetPosition) <= AT_TARGET_DISTANCE &&
        pauseMovement <= 0.0f)
        SetNewTarget();
    pauseMovement -= Engine::Time::deltaTime();
    if (pauseMovement <= 0.0f) {
        pauseMovement = 0.0f;
        // The flag lets Play run once when the pause ends, not on each frame with no pause left.
        if (walkPaused_) {
            walkPaused_ = false;
            Engine::Tweens::Play(transform());
        }
    }
    if (Engine::Time::time() - coinSpawnTime >= coinSpawnCooldown) {
        // The interval restarts from the current time, so a long frame still makes a single
        // payment of one cooldown.
        coinSpawnTime = Engine::Time::time();
        payIncome(coinSpawnCooldown);
    }
}

// ---- walking --------------------------------------------------------------------------------------

void BaseMover::SetNewTarget() {
    GOU::setActive(moveFX, false);
    // Ends the previous walk first, as two move tweens would pull the same transform to different
    // places.
    Engine::Tweens::Kill(transform());
    walkPaused_ = false;
    pauseMovement = Engine::Random::Range(kPauseMin, kPauseMax);
    // The walk lasts as many seconds as the level, so over the same distance a higher level moves
    // more slowly.
    moveDuration = static_cast<float>(model.level);
    const Engine::Vector2 here = transform().position().xy();
    Engine::Vector2 target = here;
    if (const Engine::BoxCollider2D* area = worldBounds.get()) {
        const Engine::Bounds b = area->bounds();
        target = Vellicor::Utils::RandomPointInBox(b.center.xy(), b.size.xy());
    }
    const float distance = Engine::Vector2::Distance(here, target);
    // Keeps the direction and cuts the length to MAX_STEP: a point four steps away becomes one a
    // quarter of the way there. The test above also keeps a zero distance out of the division.
    if (distance > MAX_STEP) target = here + (target - here) * (MAX_STEP / distance);
    const float z = transform().position().z;
    // The first walk leads to the creature's own place, so it stands still until the pause of 2
    // seconds is over. Clearing firstSpawn below also opens the pointer handlers.
    if (firstSpawn) {
        moveDuration = kFirstWalkSeconds;
        pauseMovement = kFirstWalkPause;
        targetPosition = here;
        walk_ = Engine::Tweens::DOMove(transform(), {here.x, here.y, z}, moveDuration);
        walk_.SetEase(Engine::Ease::InQuad);
    } else {
        targetPosition = target;
        walk_ = Engine::Tweens::DOMove(transform(), {target.x, target.y, z}, moveDuration);
        GOU::setActive(moveFX, true);
    }
    firstSpawn = false;
}

void BaseMover::StopMovement() {
    Engine::Tweens::Kill(transform());
    walkPaused_ = false;
    pauseMovement = 1.0f;
}

// Holds the walk without discarding it. Update resumes it once pauseMovement runs out, so a caller
// that wants a longer hold sets that value too.
void BaseMover::pauseWalk() {
    Engine::Tweens::Pause(transform());
    walkPaused_ = true;
}

// ---- income ---------------------------------------------------------------------------------------

void BaseMover::payIncome(float inSeconds) {
    // The controller's rate is per second: a rate of 4 over 1 second adds 4.
    if (controller && _gameController) _gameController->AddAlienDNA(controller->DNAps() * inSeconds);
    showDNAEffect();
}

void BaseMover::showDNAEffect() {
    if (!alienDnaPrototype) return;
    // Placed under the creature's parent, so the effect stays where it appeared while the creature
    // walks on.
    Engine::GameObject& fx =
        Engine::Object::Instantiate(alienDnaPrototype, transform().position(), transform().parent());
    Engine::Object::Destroy(fx, kEffectSeconds);
}

// ---- pointer --------------------------------------------------------------------------------------

bool BaseMover::IsUiActive() const {
    return _gameController && _gameController->isGui > 0;
}

Engine::Vector2 BaseMover::pointerWorld() const {
    // Without a pointer position the creature's own is used, which leaves a dragged creature where
    // it is.
    return Engine::Camera::mainPointerWorld().value_or(transform().position().xy());
}

void BaseMover::OnMouseDown() {
    if (IsUiActive() || firstSpawn) return;
    if (_gameController) _gameController->isClickedCreatureZoo = true;
    pickupPoint = pointerWorld();
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("fx_creature_drag");
}

void BaseMover::OnMouseDrag() {
    if (IsUiActive() || firstSpawn) return;
    const Engine::Vector2 pointer = pointerWorld();
    if (isDragging) {
        transform().setPosition({pointer.x, pointer.y, 0.0f});
        return;
    }
    // Up to this distance the press still counts as a click, so a slightly unsteady pointer does
    // not start a drag.
    if (Engine::Vector2::Distance(pointer, pickupPoint) <= DRAG_START_DISTANCE) return;
    IsDragging(true);
    setSortingLayer("Creatures_Front");
    // The walk must end before dragging sets positions directly. The scale tween starts afterwards
    // because it runs on the same transform.
    Engine::Tweens::Kill(transform());
    walkPaused_ = false;
    Engine::Tweens::DOScale(transform(), kDragScale * baseScale.x, kDragScaleSeconds);
}

void BaseMover::OnMouseUp() {
    if (IsUiActive() || firstSpawn) return;
    if (isDragging) {
        // The new walk starts from the drop point and is then held. The order matters:
        // SetNewTarget clears walkPaused_ and sets its own random pause, which the fixed one below
        // replaces.
        SetNewTarget();
        pauseWalk();
        setSortingLayer("Creatures");
    } else {
        if (Engine::Animator* body = bodyAnimator.get(); body && body->gameObject().activeInHierarchy())
            body->Play("Body_Click", 0, 0.0f);
        pauseWalk();
        // A click pays one second of income on top of the regular payments, whose timer it leaves
        // alone.
        payIncome(1.0f);
    }
    isDragging = false;
    pauseMovement = kAfterReleasePause;
    if (_gameController) {
        _gameController->isDraggingCreature = false;
        _gameController->isClickedCreatureZoo = false;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("fx_creature_drop");
    // Taken before CheckFuse so that the test afterwards can tell whether the object still exists.
    // The controller is tested as well, since a released creature has none even while its object
    // remains.
    const Engine::Ref<BaseMover> self = ref<BaseMover>();
    CheckFuse();
    // The merge check may have removed this alien; its object then stays readable to the frame's end.
    if (self && controller) Engine::Tweens::DOScale(transform(), baseScale.x, kDropScaleSeconds);
}

// Inactive children are included, so a part shown later is already on the right layer.
void BaseMover::setSortingLayer(const char* inLayer) {
    for (Engine::SpriteRenderer* renderer :
         gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        renderer->sortingLayerName = inLayer;
}
