/*
 * Runs a board creature from frame to frame on two separate clocks: pauseMovement decides when the
 * next walk may begin, coinSpawnTime when the next payment is due. SetNewTarget is where every
 * walk starts; taps, drags and releases steer it by pausing or killing the tween and resetting
 * pauseMovement. A press passes from OnMouseDown through OnMouseDrag to OnMouseUp, which settles
 * it as a tap or a drop. Passive pay and taps both build on CPScurrent and hand their coins to
 * GameController::AddCoins.
 */
#include "game/board/CreatureMover.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "features/calendar/EventManager.h"
#include "features/quests/QuestManager.h"
#include "features/shuttle/TaskType.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/ComboLine.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/board/Tutorial.h"
#include "game/board/TutorialStep.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/time/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIIngame.h"

using Vellicor::Utils;
using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace {

// Where the first two eggs of the tutorial sit, by slot.
constexpr Engine::Vector2 kFirstEggSpot{-1.19f, 0.82f};
constexpr Engine::Vector2 kSecondEggSpot{1.48f, -0.1f};
constexpr float kEggWalkSeconds = 18.0f;
constexpr float kTenfoldChance = 0.05f;
constexpr float kTenfoldChancePerUpgrade = 0.01f;
constexpr float kEffectSeconds = 2.0f;
constexpr float kPartsDelay = 0.25f;

// The live record, read by every creature every frame: a plain pointer, since the controller or the
// persistent manager holds it and it is replaced only between frames (best copy, reset).
Vellicor::Models::PersistentData* record() {
    if (GameController* gc = GameController::instance; gc && gc->_dataManager) return gc->_dataManager.get();
    return PersistentDataManager::Instance().get();
}

// The world upgrades of world k (counted from 1) and their steps.
std::array<int, GameController::WORLDS> worldUpgrades(const Vellicor::Models::UpgradesStruct& u) {
    return {u.upgradeWorld1, u.upgradeWorld2, u.upgradeWorld3, u.upgradeWorld4,
            u.upgradeWorld5, u.upgradeWorld6, u.upgradeWorld7};
}
// Each step is the percentage one upgrade level adds. The order must match worldUpgrades, since
// CPScurrent reads both arrays with the same index.
std::array<int, GameController::WORLDS> worldSteps(const Vellicor::Models::UpgradesStruct& u) {
    return {u.upgradeWorld1Step, u.upgradeWorld2Step, u.upgradeWorld3Step, u.upgradeWorld4Step,
            u.upgradeWorld5Step, u.upgradeWorld6Step, u.upgradeWorld7Step};
}

// Looks up a value and gives the fallback for an index outside the table, so a short or empty
// multiplier table leaves the income unchanged when the fallback is 1.
int at(const std::vector<int>& inValues, int inIndex, int inFallback) {
    return inIndex >= 0 && static_cast<std::size_t>(inIndex) < inValues.size()
               ? inValues[static_cast<std::size_t>(inIndex)]
               : inFallback;
}

}  // namespace

GameController* CreatureMover::_GC() {
    return GameController::instance;
}

// Eggs earn nothing, and without a record the bare coinsPS is returned with the cached cPScurrent
// left as it was. The method is const yet refreshes that mutable cache on its other paths.
float CreatureMover::CPScurrent() const {
    if (creatureLevel <= 0) {
        cPScurrent = 0.0f;
        return 0.0f;
    }
    const auto data = record();
    if (!data) return coinsPS;
    const GameController* gc = _GC();
    const auto& u = data->upgradesData;
    const auto upgrades = worldUpgrades(u);
    const auto steps = worldSteps(u);
    // The upgrade of the creature's own world and of every higher world apply.
    float a = 1.0f;
    const int first =
        std::clamp(Utils::getIndexEvoWorldOfCreature(creatureLevel), 0, GameController::WORLDS - 1);
    // The percentages add up before they multiply: 2 levels of step 10 in one world and 1 level of
    // step 20 in a higher one give 1 + 0.2 + 0.2 = 1.4, not 1.2 times 1.2.
    for (int k = first; k < GameController::WORLDS; ++k)
        a += static_cast<float>(upgrades[static_cast<std::size_t>(k)]) *
             static_cast<float>(steps[static_cast<std::size_t>(k)]) / 100.0f;
    float c = a * coinsPS;
    if (const int skins = data->skins.getItemCount(creatureLevel, creatureBranch); skins > 0)
        c *= static_cast<float>(at(gc ? gc->epicMultiplier : std::vector<int>{}, creatureWorld, 1)) *
             static_cast<float>(skins);
    if (const int ascended = data->skins.getCountCollectedInWorld(creatureWorld, creatureBranch);
        ascended > 0)
        c *= static_cast<float>(ascended) *
             static_cast<float>(at(gc ? gc->ascendMultiplier : std::vector<int>{}, creatureWorld, 1));
    cPScurrent = c;
    // Each laboratory level adds a tenth, so level 3 pays 1.3 times the income. The factor comes
    // after the cache is written, so cPScurrent stays without it.
    return c * (static_cast<float>(data->labUpgradeGoldIncome) / 10.0f + 1.0f);
}

// ---- life cycle -----------------------------------------------------------------------------------

void CreatureMover::Awake() {
    _transformCreatureMover.emplace(transform());
}

void CreatureMover::Start() {
    StartDelay();
    if (Engine::Animator* body = bodyAnimator.get()) body->Play("Body_Appear");
    SetNewTarget();
    // Starting the clock now makes a new creature wait a full cooldown before its first payment.
    coinSpawnTime = Engine::Time::time();
    GOU::setActive(hat, Vellicor::Managers::GrandManager::EventManager().showingEvent("HAPPY_NEW_YEAR2020"));
}

void CreatureMover::StartDelay() {
    if (isActiveAndEnabled()) StartCoroutine(startRoutine());
}

Engine::Routine CreatureMover::startRoutine() {
    co_await Engine::WaitForSeconds{kPartsDelay};
    for (const auto& part : parts)
        GOU::setActive(part, true);
}

void CreatureMover::Update() {
    if (_transformCreatureMover) _transformCreatureMover->advance();
    const auto* data = record();
    if (!isDragging &&
        Engine::Vector2::Distance(transform().position().xy(), targetPosition) <= AT_TARGET_DISTANCE) {
        // All three tutorial flags must be set before a creature wanders on its own. If they are
        // set but the pause still runs, the else branch is harmless, because nudgeTutorial acts
        // only while an egg flag is unset.
        if (data && data->firstEggClicked && data->secondEggClicked && data->mergedFirstTime &&
            pauseMovement <= 0.0f)
            SetNewTarget();
        else
            nudgeTutorial();
    }
    // The pause counts down during the walk too, since SetNewTarget sets both together. A 3 second
    // walk with a 5 second pause leaves 2 seconds of standing; a 9 second walk with a 2 second
    // pause leads straight into the next one.
    pauseMovement -= Engine::Time::deltaTime();
    if (pauseMovement <= 0.0f) {
        pauseMovement = 0.0f;
        // Only a walk this creature paused itself resumes; checking a flag keeps the frame free of scans.
        if (walkPaused_) {
            walkPaused_ = false;
            Engine::Tweens::Play(transform());
        }
    }
    // The cooldown must be chosen before the payment below, which uses it both as the waiting time
    // and as the number of seconds paid for.
    coinSpawnCooldown = coinBoostStartTime > 0.0f ? BOOSTED_COOLDOWN : PASSIVE_COOLDOWN;
    payPassiveIncome();
    // A start time of zero means that no boost runs, so clearing it ends the boost. The passive
    // cooldown then applies from the next frame.
    if (coinBoostStartTime > 0.0f && Engine::Time::time() - coinBoostStartTime >= coinBoostDuration)
        coinBoostStartTime = 0.0f;
}

// Update calls this on each frame the creature rests at its target, so the tutorial is prompted
// again until the step or the egg flag changes. The second prompt comes only from a creature with
// an id above 0.
void CreatureMover::nudgeTutorial() {
    const auto* data = record();
    GameController* gc = _GC();
    if (!data || !gc) return;
    Tutorial* tutorial = gc->_tutorial.get();
    if (!tutorial) return;
    if (data->tutorialStep == TutorialStep::init && !data->firstEggClicked) {
        tutorial->SetState();
    } else if (data->tutorialStep == TutorialStep::clickEgg && !data->secondEggClicked && creatureId > 0) {
        tutorial->TutorialForward();
    }
}

void CreatureMover::payPassiveIncome() {
    if (creatureLevel <= 0 || Engine::Time::time() - coinSpawnTime < coinSpawnCooldown) return;
    const auto* data = record();
    GameController* gc = _GC();
    // Before the tutorial's first merge nothing is paid and the clock is not reset, so the first
    // payment comes at once afterwards.
    if (!data || !gc || data->tutorialStep <= TutorialStep::mergeCreature) return;
    // Pay is income per second times the cooldown, so a boost pays more often but not more in
    // total: an income of 2 gives 6 every 3 seconds or 0.4 every 0.2 seconds. The clock restarts
    // from now, so one long frame yields a single payment.
    gc->AddCoins(CPScurrent() * coinSpawnCooldown * eraFactor());
    coinSpawnTime = Engine::Time::time();
    spawnCoin();
}

float CreatureMover::eraFactor() const {
    const auto* data = record();
    if (!data) return 1.0f;
    const auto& timers = data->x2Data.eraTimers;
    // A world index outside the timer list counts as no running era, which leaves the income as it
    // is.
    const bool running = creatureWorld >= 0 && static_cast<std::size_t>(creatureWorld) < timers.size() &&
                         timers[static_cast<std::size_t>(creatureWorld)] > 0.0f;
    return running ? 2.0f : 1.0f;
}

void CreatureMover::spawnCoin() {
    if (!coinPrototype1) return;
    // The coin hangs under the creature's parent, not the creature, so it stays where it appeared
    // while the creature moves on.
    Engine::GameObject& coin =
        Engine::Object::Instantiate(coinPrototype1, transform().position(), transform().parent());
    Engine::Object::Destroy(coin, kEffectSeconds);
}

// ---- walking --------------------------------------------------------------------------------------

void CreatureMover::SetNewTarget() {
    GOU::setActive(moveFX, false);
    const auto* data = record();
    const bool tutorialRuns = data && data->tutorialStep < TutorialStep::beforeClickShop;
    if (tutorialRuns) {
        // The first eggs of the tutorial sit at fixed spots; nothing else moves yet.
        if (creatureLevel == 0 && firstSpawn) {
            if (creatureId == 0 || creatureId == 1) {
                const Engine::Vector2 spot = creatureId == 0 ? kFirstEggSpot : kSecondEggSpot;
                transform().setPosition({spot.x, spot.y, transform().position().z});
                targetPosition = spot;
            }
            // Only eggs use up firstSpawn here. A hatched creature keeps the flag through the
            // tutorial, so its first call afterwards is still treated as a first spawn.
            firstSpawn = false;
        }
        return;
    }
    pauseMovement = Engine::Random::Range(1.0f, 5.0f);
    moveDuration = static_cast<float>(Engine::Random::Range(3, 10));
    // Low levels slow down the walk in whole seconds: levels 1 to 6 take 18, 9, 6, 4, 3 and 3.
    // Higher levels keep the random duration drawn above.
    if (creatureLevel == 0)
        moveDuration = kEggWalkSeconds;
    else if (creatureLevel <= 6)
        moveDuration = static_cast<float>(static_cast<int>(kEggWalkSeconds) / creatureLevel);
    const Engine::Vector2 here = transform().position().xy();
    // A creature that has just appeared takes its own position as the target, so it stays in place
    // for a moment before its first real walk.
    if (firstSpawn) {
        targetPosition = here;
        pauseMovement = Engine::Random::Range(1.0f, 2.0f);
    } else {
        targetPosition = walkTarget(here);
    }
    // The old tween has to go before walkTo starts another, or both would move the same transform.
    // With it gone there is nothing left to resume, so the paused flag is cleared as well.
    Engine::Tweens::Kill(transform());
    walkPaused_ = false;
    // Level 1 is excluded because no world lies below it. While isTransferring is set, OnMouseDrag
    // and OnMouseUp ignore the creature; the flag is cleared by a later ordinary walk, not by the
    // landing itself.
    if (creatureLevel != 1 && Utils::IsCreatureFirstInWorld(creatureLevel) && firstSpawn) {
        // Born from a merge in the world below: it flies into its own world.
        isTransferring = true;
        moveDuration = 1.0f;
        // The 2 second pause outlasts the 1 second flight, so the creature rests for about a
        // second after landing.
        pauseMovement = 2.0f;
        targetPosition = freeSpot(here);
        walkTo(targetPosition, moveDuration, true);
    } else {
        isTransferring = false;
        walkTo(targetPosition, moveDuration, false);
    }
    if (!firstSpawn) GOU::setActive(moveFX, true);
    // Cleared last, because the choice of target, the transfer test and the walking effect above
    // all depend on it.
    firstSpawn = false;
}

Engine::Vector2 CreatureMover::freeSpot(Engine::Vector2 inFallback) {
    const Engine::BoxCollider2D* area = worldBounds.get();
    GameController* gc = _GC();
    if (!area || !gc) return inFallback;
    return gc->freeSpotIn(area, creatureWorld, creatureBranch, this);
}

Engine::Vector2 CreatureMover::walkTarget(Engine::Vector2 inFallback) {
    const Engine::BoxCollider2D* area = worldBounds.get();
    GameController* gc = _GC();
    if (!area || !gc) return inFallback;
    return gc->walkTargetIn(area, *this);
}

Engine::Vector2 CreatureMover::restingSpot() const {
    if (walk_.IsActive() && !isDragging) return targetPosition;
    return transform().position().xy();
}

// Keeps the creature's depth by aiming at its current z. It does not stop an earlier tween, so the
// caller must kill that first, as SetNewTarget does.
void CreatureMover::walkTo(Engine::Vector2 target, float seconds, bool transfer) {
    walk_ = Engine::Tweens::DOMove(transform(), {target.x, target.y, transform().position().z}, seconds);
    if (transfer) walk_.SetEase(Engine::Ease::InQuad);
}

void CreatureMover::pauseWalk() {
    Engine::Tweens::Pause(transform());
    // Marks the pause as this creature's own, which is what lets Update resume the walk once
    // pauseMovement has run out.
    walkPaused_ = true;
}

// Leaves targetPosition alone. A creature stopped short of it is never seen to arrive by Update,
// so it stands still until ResumeMovement or another call of SetNewTarget.
void CreatureMover::StopMovement() {
    Engine::Tweens::Kill(transform());
    walkPaused_ = false;
    pauseMovement = 1.0f;
}

void CreatureMover::ResumeMovement() {
    SetNewTarget();
}

// ---- pointer --------------------------------------------------------------------------------------

bool CreatureMover::IsUiActive() const {
    const GameController* gc = _GC();
    return gc && gc->isGui > 0;
}

Engine::Vector2 CreatureMover::pointerWorld() const {
    return Engine::Camera::mainPointerWorld().value_or(transform().position().xy());
}

void CreatureMover::OnMouseDown() {
    if (IsUiActive() || toDeath) return;
    // A new press lifts the block that stopDrag left behind, so the creature can be dragged or
    // tapped again.
    isDragStopped = false;
    pickupPoint = pointerWorld();
    if (creatureLevel > 0) {
        if (SoundManager* sound = SoundManager::Instance()) sound->Play("fx_creature_drag");
    } else if (GameController* gc = _GC()) {
        gc->upgradeCreatureFirstLevel(*this);
    }
}

void CreatureMover::OnMouseDrag() {
    if (IsUiActive() || isTransferring || isDragStopped || toDeath) return;
    const auto* data = record();
    if (!data || data->tutorialStep < TutorialStep::mergeCreature) return;
    const Engine::Vector2 pointer = pointerWorld();
    // The call that passes the 0.1 threshold only starts the drag; the creature follows the
    // pointer from the next call on.
    if (isDragging) {
        transform().setPosition({pointer.x, pointer.y, transform().position().z});
    } else if (Engine::Vector2::Distance(pointer, pickupPoint) > DRAG_START_DISTANCE) {
        startDrag();
    }
}

void CreatureMover::OnMouseUp() {
    if (IsUiActive() || isTransferring || isDragStopped || toDeath) return;
    // A press that never moved past the drag threshold is still not a drag here, so it counts as a
    // tap.
    if (isDragging)
        stopDrag();
    else
        onClick();
    // Replaces the random pause that stopDrag has just drawn through SetNewTarget, so after a tap
    // or a drop alike the paused walk resumes in about a second.
    pauseMovement = 1.0f;
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("fx_creature_drop");
    GameController* gc = _GC();
    if (!gc) return;
    gc->CheckFuse(&gameObject());
    if (UIIngame* hud = gc->_uiIngame.get()) GOU::setActive(hud->shuttleButtonGreen, false);
}

void CreatureMover::startDrag() {
    if (isDragging || isDragStopped) return;
    isDragging = true;
    GameController* gc = _GC();
    if (gc) gc->isDraggingCreature = true;
    setSortingLayer("Creatures_Front");
    if (_transformCreatureMover) _transformCreatureMover->ScaleToDrag();
    // A walk left running would pull the creature away from the pointer.
    Engine::Tweens::Kill(transform());
    walkPaused_ = false;
    if (gc) gc->creatureDragging = ref<CreatureMover>();
}

void CreatureMover::stopDrag() {
    if (isDragStopped) return;
    // The order matters: SetNewTarget creates the next walk from the drop point and clears the
    // paused flag, then pauseWalk holds that walk. The other way round the creature would set off
    // at once.
    SetNewTarget();
    pauseWalk();
    setSortingLayer("Creatures");
    if (_transformCreatureMover) _transformCreatureMover->ScaleToNormal();
    isDragging = false;
    if (GameController* gc = _GC()) {
        gc->isDraggingCreature = false;
        gc->creatureDragging = nullptr;
    }
    // Blocks the rest of this press: further drag and release events are ignored until OnMouseDown
    // clears the flag.
    isDragStopped = true;
}

void CreatureMover::setSortingLayer(const char* inLayer) {
    for (Engine::SpriteRenderer* renderer :
         gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        renderer->sortingLayerName = inLayer;
}

// ---- taps -----------------------------------------------------------------------------------------

void CreatureMover::onClick() {
    const auto data = record();
    GameController* gc = _GC();
    if (!data || !gc) return;
    const auto& u = data->upgradesData;
    // The chance starts at 5 per cent and grows by one point per upgrade, so 3 upgrades give 8 per
    // cent.
    const bool tenfold = Engine::Random::value() <=
                         kTenfoldChance + kTenfoldChancePerUpgrade * static_cast<float>(u.upgradex10chance);
    // For example, an income of 2 with a ten-fold hit, a tap power of 5 and a running era gives 2
    // * 10 * 1.5 * 2 = 60.
    const float coins = CPScurrent() * (tenfold ? 10.0f : 1.0f) *
                        (static_cast<float>(u.tapPower) / 10.0f + 1.0f) * eraFactor();
    gc->AddCoins(coins);
    const float goldFactor = static_cast<float>(data->goldDNAActive) *
                             static_cast<float>(gc->GOLD_DNA_MULTIPLIER + u.upgradeDNABonus) / 100.0f;
    // The label also shows the x2 boost and gold DNA, which the amount handed to AddCoins above
    // does not include. With the boost on and a gold factor of 2, those 60 coins read as 60 * 2 *
    // 3 = 360.
    ShowCoinsText(coins * (data->boostX2Cooldown > 0.0f ? 2.0f : 1.0f) * (goldFactor + 1.0f), tenfold);
    // Playing from time 0 restarts the animation on every tap, even when the previous one has not
    // finished.
    if (Engine::Animator* body = bodyAnimator.get(); body && body->gameObject().activeInHierarchy())
        body->Play("Body_Click", 0, 0.0f);
    pauseWalk();
    spawnCoin();
    GM::sendMail(MailEnum::CLICK_CREATURE, this);
    if (QuestManager* quests = QuestManager::instance) {
        const QuestStruct quest = quests->GetCurrentQuestData();
        // Taps count only while the current quest asks for clicks and is not yet complete, so the
        // counter does not run on after completion.
        if (quest.taskType == TaskType::clicks && !data->questData.isQuestComplete) {
            ++data->questData.evosClicked;
            quests->RefreshValues();
        }
    }
    if (UIIngame* hud = gc->_uiIngame.get())
        if (ComboLine* combo = hud->uiCombo.get()) combo->addTap(*this);
}

void CreatureMover::ShowCoinsText(float coinsToShow, bool whiteColor) {
    GameController* gc = _GC();
    UIIngame* hud = gc ? gc->_uiIngame.get() : nullptr;
    Engine::GameObject* container = hud ? hud->fxContainer.get() : nullptr;
    // The label is only decoration: without a HUD container or a prefab nothing is shown, and the
    // coins have already been paid by onClick.
    if (!gc || !gc->coinTextFX || !container) return;
    Engine::GameObject& text = Engine::Object::Instantiate(
        gc->coinTextFX, GameController::worldToHud(transform().position()), &container->transform());
    text.transform().setLocalScale(Engine::Vector3::one());
    if (Engine::Text* label = text.GetComponentInChildren<Engine::Text>(true)) {
        label->setText(Utils::Plus(Utils::RoundNumber(coinsToShow)));
        if (whiteColor) label->setColor(Engine::Color::white());
    }
    Engine::Object::Destroy(text, kEffectSeconds);
}

bool CreatureMover::IsPointerOverShuttleButton() {
    const Engine::Vector2 pointer = Engine::Runtime::current().input().mousePosition();
    // Goes through every hit under the pointer, so the button is found even when another element
    // lies over it. The match is by object name, so renaming the button in the scene would break
    // it.
    for (const auto& hit : Engine::EventSystem::current().raycastAll(pointer))
        if (hit.gameObject && hit.gameObject->name() == "ButtonShuttle") return true;
    return false;
}
