/*
 * Counts a bonus cooldown down frame by frame and shows the pickup when it reaches zero. The state
 * lies in timeLeft and in whether boostEntity is active: the first drives the text and the fill,
 * the second decides whether the speed-up buttons respond. Using the bonus or resetting it refills
 * timeLeft, and a speed-up empties it.
 */
#include "ui/boosts/UIBonusBoost.h"

#include <cmath>

#include <fmt/format.h>

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/popups/UIMessageSpeedUp.h"
#include "ui/popups/UIMessageSpeedUpVideo.h"

void UIBonusBoost::Start() {
    GOU::setActive(boostEntity, false);
    controller();
}

// Looks the controller up again as long as the cached reference is empty, so one that appears
// after Start is still found.
GameController* UIBonusBoost::controller() {
    if (!_gameController && GameController::instance)
        _gameController = GameController::instance->ref<GameController>();
    return _gameController.get();
}

UIIngame* UIBonusBoost::hud() {
    GameController* gc = controller();
    return gc ? gc->_uiIngame.get() : nullptr;
}

void UIBonusBoost::Update() {
    UpdateTimer();
}

void UIBonusBoost::UpdateTimer() {
    const GameController* gc = controller();
    timeLeft -= Engine::Time::deltaTime();
    // At zero this branch runs again on every frame until a new cooldown is set; the clamp keeps
    // negative time out of the text and the fill.
    if (timeLeft <= 0.0f) {
        timeLeft = 0.0f;
        GOU::setActive(boostEntity, true);
        // Away from the first world, its button tells that a bonus waits there.
        if (gc && gc->currentWorld > 1)
            if (UIWorldSelector* selector = gc->_uiIngame ? gc->_uiIngame->uiWorldSelector.get() : nullptr)
                selector->ShowNewWorldIcon(0, true);
    }
    showTimer();
}

// Minutes and seconds are both rounded down, so 125.7 seconds reads 02:05. The fill grows as time
// passes: 15 seconds left of 60 gives 0.75.
void UIBonusBoost::showTimer() {
    if (Engine::Text* text = timerText.get())
        text->setText(fmt::format("{:02}:{:02}", static_cast<int>(std::floor(timeLeft / 60.0f)),
                                  static_cast<int>(std::floor(std::fmod(timeLeft, 60.0f)))));
    // A cooldown of no length is always over.
    if (Engine::Image* image = timerImg.get())
        image->setFillAmount(CooldownTime > 0.0f ? (CooldownTime - timeLeft) / CooldownTime : 1.0f);
}

bool UIBonusBoost::pickupShown() const {
    return GOU::isActive(boostEntity);
}

void UIBonusBoost::OnClick() {
    if (pickupShown()) return;
    if (UIIngame* ui = hud())
        if (UIMessageSpeedUp* popup = ui->uiMessageSpeedUp.get()) popup->Init(*this);
}

void UIBonusBoost::OnClickVideo() {
    if (pickupShown()) return;
    if (UIIngame* ui = hud())
        if (UIMessageSpeedUpVideo* popup = ui->uiMessageSpeedUpVideo.get()) popup->Show();
}

void UIBonusBoost::OnBonusUse() {
    timeLeft = CooldownTime;
}

void UIBonusBoost::ResetCooldownTime() {
    timeLeft = CooldownTime;
}

void UIBonusBoost::SpeedUpBonus() {
    GOU::setActive(boostEntity, true);
    timeLeft = 0.0f;
    // This extra step clamps the time back to zero and redraws the text and the fill now instead
    // of on the next frame.
    UpdateTimer();
}
