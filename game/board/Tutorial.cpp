/*
 * Leads the player through the first eggs, a merge and the shop button as a state machine whose
 * state is tutorialStep in the saved record. SetState finds the table row for the current step and
 * applies its event, text, hand and save in that order. TutorialForward adds one to the step and
 * calls SetState, and a row marked forward calls it in turn, so one call can run through several
 * steps. The egg steps store where their eggs are, and the merge demo moves the hand between those
 * two points.
 */
#include "game/board/Tutorial.h"

#include <array>
#include <optional>

#include "game/audio_text/Localizator.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/board/TutorialStep.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/UIIngame.h"

namespace {

constexpr std::string_view kIdle = "TutorialHand_Idle";
constexpr std::string_view kStop = "TutorialHand_Stop";
constexpr float kFirstEggDelay = 0.5f;
constexpr float kToEggSeconds = 1.0f;
constexpr float kDragDemoSeconds = 1.3f;

}  // namespace

// `text`: no value leaves the HUD line as it is, an empty key hides it. `save` writes the record to
// every storage; `forward` moves straight on to the next step.
struct Tutorial::StepRow {
    TutorialStep step;
    std::optional<int> analytics;
    std::optional<std::string_view> text;
    Hand hand;
    bool save;
    bool forward;
};

const Tutorial::StepRow& Tutorial::stepRow(TutorialStep inStep) {
    // Starting from init, one SetState logs -1, moves on, logs 1 and stops at clickEgg. The
    // disable row has to stay last, because it is also the fallback for unknown steps.
    static constexpr std::array<StepRow, 8> kSteps = {{
        {TutorialStep::init, -1, std::nullopt, Hand::untouched, false, true},
        {TutorialStep::clickEgg, 1, "tutor_step_1_new", Hand::firstEgg, false, false},
        {TutorialStep::clickSecondEgg, 2, "tutor_step_2_new", Hand::secondEgg, false, false},
        {TutorialStep::mergeCreature, 3, "instant_tutor_step_3", Hand::dragDemo, false, false},
        {TutorialStep::beforeClickShop, std::nullopt, "", Hand::hidden, true, false},
        {TutorialStep::clickShop, 4, "tutor_step_4", Hand::shopButton, false, false},
        {TutorialStep::finish, -2, "", Hand::hidden, true, true},
        {TutorialStep::disable, std::nullopt, "", Hand::hidden, false, false},
    }};
    for (const StepRow& row : kSteps)
        if (row.step == inStep) return row;
    return kSteps.back();  // a step beyond the table is treated as switched off
}

void Tutorial::Start() {
    takeBoard();
    if (_dataManager && _dataManager->tutorialStep == TutorialStep::disable) gameObject().SetActive(false);
}

// Looks up whatever is still unset, so it can be called again until both exist. Only the record
// decides the result; the controller may still be null, which is why its users check it
// themselves.
bool Tutorial::takeBoard() {
    if (!_gameController) _gameController = GameController::instance;
    if (!_dataManager) _dataManager = PersistentDataManager::Instance();
    return _dataManager != nullptr;
}

void Tutorial::SetState() {
    if (!takeBoard()) return;
    const StepRow& row = stepRow(_dataManager->tutorialStep);
    if (row.analytics) AnalyticsManager::LogEvent("tutorial", *row.analytics);
    if (row.text) applyText(*row.text);
    applyHand(row.hand);
    // Saving comes before moving on, so the record is written with this row's step and not the
    // next one.
    if (row.save) _dataManager->Save(false);
    if (row.forward) TutorialForward();
}

void Tutorial::TutorialForward() {
    if (!takeBoard() || _dataManager->tutorialStep >= TutorialStep::disable) return;
    // Relies on the steps having consecutive values in playing order. The check above stops the
    // count at disable.
    _dataManager->tutorialStep = static_cast<TutorialStep>(static_cast<int>(_dataManager->tutorialStep) + 1);
    SetState();
}

// ---- the HUD line ---------------------------------------------------------------------------------

void Tutorial::applyText(std::string_view inKey) const {
    const UIIngame* hud = _gameController ? _gameController->_uiIngame.get() : nullptr;
    if (!hud) return;
    // An empty key only hides the line and is not looked up in the localizer.
    GOU::setActive(hud->tutorialTextObject, !inKey.empty());
    if (inKey.empty()) return;
    if (Engine::Text* text = hud->tutorialText.get()) text->setText(Vellicor::Localizator::GetLoc(inKey));
}

// ---- the hand -------------------------------------------------------------------------------------

void Tutorial::applyHand(Hand inHand) {
    switch (inHand) {
        case Hand::untouched:
            break;
        case Hand::hidden:
            hideHand();
            break;
        case Hand::firstEgg:
            pointAtEgg(false);
            break;
        case Hand::secondEgg:
            pointAtEgg(true);
            break;
        case Hand::dragDemo:
            showDrag();
            break;
        case Hand::shopButton:
            pointAtShop();
            break;
    }
}

void Tutorial::pointAtEgg(bool inSecond) {
    // Both egg steps search the same way. The second one reaches a different egg because the first
    // is no longer at level 0 or is marked toDeath by then.
    CreatureMover* egg = firstEgg();
    (inSecond ? targetCreature2 : targetCreature) = egg ? egg->ref<CreatureMover>() : nullptr;
    // No egg to point at: the hand stays where it is, only the text moves on.
    if (!egg) return;
    Engine::Vector2& target = inSecond ? targetPosition2 : targetPosition;
    // Stored before the hand is checked, because showDrag reads both targets later.
    target = egg->targetPosition + EGG_HAND_OFFSET;
    Engine::GameObject* hand = readyHand();
    if (!hand) return;
    if (inSecond)
        if (Engine::Animator* animator = handAnimator()) animator->Play(kStop);
    Engine::Transform& t = hand->transform();
    Engine::Tween move = Engine::Tweens::DOMove(t, {target.x, target.y, t.position().z}, kToEggSeconds)
                             .SetEase(Engine::Ease::OutCubic)
                             .OnComplete([animator = animatorRef()] {
                                 if (Engine::Animator* a = animator.get()) a->Play(kIdle);
                             });
    // Only the first egg's move waits, by half a second; the hand sets off for the second one at
    // once.
    if (!inSecond) move.SetDelay(kFirstEggDelay);
}

// Starts at the second egg's place and glides to the first in 1.3 seconds, then jumps back and
// repeats. The loop has no end of its own: it runs until readyHand or hideHand kills it.
void Tutorial::showDrag() {
    Engine::GameObject* hand = readyHand();
    if (!hand) return;
    if (Engine::Animator* animator = handAnimator()) animator->Play(kStop);
    Engine::Transform& t = hand->transform();
    const float z = t.position().z;
    t.setPosition({targetPosition2.x, targetPosition2.y, z});
    Engine::Tweens::DOMove(t, {targetPosition.x, targetPosition.y, z}, kDragDemoSeconds)
        .SetEase(Engine::Ease::OutQuad)
        .SetLoops(-1, Engine::LoopType::Restart);
}

void Tutorial::pointAtShop() {
    Engine::GameObject* hand = readyHand();
    if (!hand) return;
    if (Engine::Animator* animator = handAnimator()) animator->Play(kIdle);
    if (auto* sprite = hand->GetComponent<Engine::SpriteRenderer>()) sprite->sortingLayerName = "UI";
    Engine::Transform& t = hand->transform();
    const Engine::Vector2 at = shopHandPoint();
    // The hand is placed directly, without a tween; readyHand has already ended the merge demo
    // that would have pulled it away.
    t.setPosition({at.x, at.y, t.position().z});
    t.setLocalEulerZ(SHOP_HAND_ANGLE);
}

// Takes the middle of the button's top edge on screen and converts it to world space, so the hand
// follows the button across screen sizes. A button with y 100 and height 80 gives screen y 180.
// SHOP_HAND_POINT serves when the button, its rect or the camera is missing.
Engine::Vector2 Tutorial::shopHandPoint() const {
    const UIIngame* hud = _gameController ? _gameController->_uiIngame.get() : nullptr;
    const Engine::GameObject* button = hud ? hud->buyEvoButton.get() : nullptr;
    const auto* rect = button ? button->GetComponent<Engine::RectTransform>() : nullptr;
    const Engine::Camera* camera = Engine::Camera::main();
    if (!rect || !camera) return SHOP_HAND_POINT;
    const Engine::Rect screen = rect->screenRect();
    const Engine::Vector3 top = camera->ScreenToWorldPoint({screen.center().x, screen.y + screen.height});
    return {top.x, top.y + SHOP_HAND_LIFT};
}

void Tutorial::hideHand() {
    if (Engine::GameObject* hand = tutorialHand.get()) {
        // A hidden hand's tweens would go on moving it (the merge demo loops for ever).
        Engine::Tweens::Kill(*hand);
        hand->SetActive(false);
    }
}

Engine::GameObject* Tutorial::readyHand() {
    Engine::GameObject* hand = tutorialHand.get();
    if (!hand) return nullptr;
    // A step can come before the previous one's move has ended; two moves would fight over the hand.
    Engine::Tweens::Kill(*hand);
    // Activating restarts the animator in its default state, so states are played after this.
    hand->SetActive(true);
    return hand;
}

Engine::Animator* Tutorial::handAnimator() const {
    const Engine::GameObject* hand = tutorialHand.get();
    return hand ? hand->GetComponent<Engine::Animator>() : nullptr;
}

// Gives the tween callbacks a ref they can test, so a hand destroyed during its move is not
// touched. Without an animator the ref is empty.
Engine::Ref<Engine::Animator> Tutorial::animatorRef() const {
    Engine::Animator* animator = handAnimator();
    return animator ? animator->ref<Engine::Animator>() : Engine::Ref<Engine::Animator>{};
}

// Searches creaturesArray world by world and slot by slot, leaving the culture and war grids out.
// Level 0 marks an egg, and one flagged toDeath is passed over.
CreatureMover* Tutorial::firstEgg() const {
    if (!_gameController) return nullptr;
    for (int w = 0; w < GameController::WORLDS; ++w)
        for (int s = 0; s < GameController::SLOTS; ++s)
            if (CreatureMover* m = GameController::moverAt(_gameController->creaturesArray, w, s);
                m && m->creatureLevel == 0 && !m->toDeath)
                return m;
    return nullptr;
}
