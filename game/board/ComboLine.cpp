/*
 * Runs the tap combo bar: taps fill it, each fixed step drains it, and a full bar pays out x2 time
 * for the world on screen. addTap only raises the fill and remembers the creature; FixedUpdate
 * does the rest, in the order panel, progress, reward, drain. isOnCooldown links the parts: it is
 * set when the bar fills, blocks new taps and a second reward, and is cleared once the bar has run
 * empty.
 */
#include "game/board/ComboLine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "features/quests/QuestManager.h"
#include "game/audio_text/Localizator.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/save/PersistentData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/FXIconCopy.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"

using Vellicor::Localizator;
using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace {

void play(const Engine::Ref<Engine::Animator>& inAnimator, const char* inState) {
    if (Engine::Animator* animator = inAnimator.get()) animator->Play(inState);
}

// The animator of a scene object, or the one already bound.
Engine::Ref<Engine::Animator> animatorOf(const Engine::Ref<Engine::GameObject>& inObject,
                                         const Engine::Ref<Engine::Animator>& inBound) {
    // A binding from the scene wins. Otherwise the object is searched, and a missing object or
    // animator gives an empty reference, which play passes over.
    if (inBound) return inBound;
    Engine::GameObject* object = inObject.get();
    Engine::Animator* animator = object ? object->GetComponent<Engine::Animator>() : nullptr;
    return animator ? animator->ref<Engine::Animator>() : Engine::Ref<Engine::Animator>();
}

}  // namespace

void ComboLine::Start() {
    if (!_gameController) _gameController = GameController::instance;
    comboPanelAnimator = animatorOf(comboPanel, comboPanelAnimator);
    comboCompleteAnimator = animatorOf(comboComplete, comboCompleteAnimator);
    comboValueAnimator = animatorOf(comboValue, comboValueAnimator);
    GOU::setActive(comboPanel, comboEvosTapped > 0.0f);
}

void ComboLine::addTap(CreatureMover& inMover) {
    // Taps during the cooldown are dropped, so they can neither refill the draining bar nor change
    // the creature named in the combo mail.
    if (isOnCooldown) return;
    comboEvosTapped += TAP_FILL;
    lastMover = inMover.ref<CreatureMover>();
}

int ComboLine::tapsNeeded() const {
    const GameController* gc = _gameController;
    const int upgrade = gc && gc->_dataManager ? gc->_dataManager->upgradesData.upgradeComboLine : 0;
    // The upgrade lowers the target: 20 taps with an upgrade of 5 need 15. The floor of 1 keeps
    // showProgress from dividing by zero.
    return std::max(1, comboMaxTaps - upgrade);
}

void ComboLine::FixedUpdate() {
    showOrResetPanel();
    // A drained bar leaves cooldown also where the scene gives the bar no panel to reset.
    if (comboEvosTapped <= 0.0f) isOnCooldown = false;
    const auto needed = static_cast<float>(tapsNeeded());
    showProgress(needed);
    if (comboEvosTapped >= needed) {
        // Trimming drops the overshoot, so the cooldown drains from exactly a full bar. The flag
        // is set even when rewardFullBar returns early for want of a record, so that bar is not
        // tried again.
        comboEvosTapped = needed;
        if (!isOnCooldown) rewardFullBar();
        isOnCooldown = true;
        showPrompt(false);
    }
    if (comboEvosTapped > 0.0f)
        comboEvosTapped = std::max(0.0f, comboEvosTapped - (isOnCooldown ? DRAIN_ON_COOLDOWN : DRAIN));
}

void ComboLine::showOrResetPanel() {
    const bool shown = GOU::isActive(comboPanel);
    // The panel opens above PANEL_SHOW_FILL but closes only at 0, so a bar that drains below the
    // threshold stays in view until it is empty.
    if (!shown && comboEvosTapped > PANEL_SHOW_FILL) {
        // A new round: what the last full bar said is gone.
        GOU::setActive(comboComplete, false);
        GOU::setActive(comboValue, false);
        showPrompt(!isOnCooldown);
        GOU::setActive(comboPanel, true);
    } else if (shown && comboEvosTapped <= 0.0f) {
        isOnCooldown = false;
        if (Engine::Animator* animator = comboPanelAnimator.get()) animator->Rebind();
        GOU::setActive(comboPanel, false);
        showPrompt(true);
    }
}

void ComboLine::showProgress(float inNeeded) {
    // The fill is shown within the bar: the step that overfills it trims it only afterwards.
    const float fill = std::min(comboEvosTapped, inNeeded);
    if (Engine::Image* image = progressImage.get()) image->setFillAmount(fill / inNeeded);
    // Rounded up, so the slow drain does not take a tap off the count at once: a fill of 4.9 out
    // of 10 reads "5/10".
    GOU::setText(comboProgressText,
                 Localizator::Format("{0}/{1}", {std::to_string(static_cast<int>(std::ceil(fill))),
                                                 std::to_string(static_cast<int>(inNeeded))}));
    GOU::setText(comboText, Localizator::GetLoc("ui_tapcombo_tap"));
}

void ComboLine::showPrompt(bool inShown) {
    if (Engine::Text* prompt = comboText.get()) prompt->gameObject().SetActive(inShown);
    GOU::setActive(comboCaptionText, inShown);
}

void ComboLine::rewardFullBar() {
    GameController* gc = _gameController;
    if (!gc || !gc->_dataManager) return;
    Vellicor::Models::PersistentData& data = *gc->_dataManager;
    // The upgrade adds a minute per level: a base of 120 seconds with an upgrade of 2 gives 240.
    const float seconds = gc->X2_TIMER_BONUS + 60.0f * static_cast<float>(data.upgradesData.upgradeComboMult);
    showReward(seconds);
    std::vector<float>& timers = data.x2Data.eraTimers;
    // currentWorld counts from 1 and the timers from 0, so world 3 uses slot 2; the clamp keeps
    // other values inside the list.
    const int world = std::clamp(gc->currentWorld - 1, 0, GameController::WORLDS - 1);
    // A record with a shorter list is grown here, before the indexed write; the added worlds start
    // with no x2 time.
    if (timers.size() < GameController::WORLDS) timers.resize(GameController::WORLDS, 0.0f);
    // A new full bar restarts the world's x2 time rather than adding to it.
    timers[static_cast<std::size_t>(world)] = seconds;
    if (UIIngame* hud = gc->_uiIngame.get())
        if (UIWorldSelector* selector = hud->uiWorldSelector.get()) selector->RefreshX2Icons();
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("fx_combo");
    if (data.worldUnlocked >= 1) LaunchX2Fx();
    data.comboBonus += 1;
    GM::sendMail(MailEnum::COMBO_CREATURE, lastMover);
    QuestManager* quests = QuestManager::instance;
    // A combo counts towards the quest only while the current task is a combo task that is not yet
    // complete.
    if (quests && static_cast<int>(quests->GetCurrentQuestData().taskType) == QUEST_COMBO &&
        !data.questData.isQuestComplete) {
        data.questData.combosMade += 1;
        quests->RefreshValues();
    }
    // The texts are switched on before their animations are started; they stay until the panel
    // opens for a new round.
    GOU::setActive(comboComplete, true);
    GOU::setActive(comboValue, true);
    play(comboCompleteAnimator, "TextComboComplete_Show");
    play(comboValueAnimator, "TextComboValue_Show");
}

void ComboLine::showReward(float inSeconds) {
    // The text shows minutes, so 90 seconds appear as 1.5.
    GOU::setText(comboValueText,
                 Localizator::GetLocFormat("ui_tapcombo_x2reward", {fmt::format("{}", inSeconds / 60.0f)}));
}

void ComboLine::LaunchX2Fx() {
    GameController* gc = _gameController ? _gameController : GameController::instance;
    UIIngame* hud = gc ? gc->_uiIngame.get() : nullptr;
    if (!hud) return;
    const Engine::GameObject* effect = hud->fx_GetX2.get();
    Engine::GameObject* container = hud->fxContainer.get();
    const UIWorldSelector* selector = hud->uiWorldSelector.get();
    const auto world = static_cast<std::size_t>(std::max(0, gc->currentWorld - 1));
    const Engine::GameObject* icon =
        selector && world < selector->icoBoostX2.size() ? selector->icoBoostX2[world].get() : nullptr;
    // The effect is optional: the reward has already been stored, so a missing template, container
    // or icon just leaves out the flight.
    if (!effect || !container || !icon) return;
    const Engine::GameObject* start = x2_position.get();
    const Engine::Vector3 from = start ? start->transform().position() : transform().position();
    Engine::GameObject& fx = FXIconCopy::Instantiate(*effect, from, &container->transform());
    // The copy stays hidden during the tween's delay and is switched on by OnStart, so it does not
    // hang at its starting point.
    fx.SetActive(false);
    // The callbacks run later and hold a reference instead of a pointer: if the copy is destroyed
    // before then, the reference comes back empty and they do nothing.
    const Engine::Ref<Engine::GameObject> copy = fx.ref();
    Engine::Tweens::DOMove(fx.transform(), icon->transform().position(), X2_FX_SECONDS)
        .SetDelay(X2_FX_DELAY)
        .SetEase(Engine::Ease::InQuad)
        .OnStart([copy] { GOU::setActive(copy, true); })
        .OnComplete([copy] {
            if (Engine::GameObject* done = copy.get()) Engine::Object::Destroy(*done);
        });
}
