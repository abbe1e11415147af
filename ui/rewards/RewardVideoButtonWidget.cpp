/*
 * Keeps a rewarded-video button switched off while a cooldown runs. OnEnable raises the overlay if
 * either timer is above zero, and Update then polls both timers, prints the time left and calls
 * setBusy(false) once they have run out. The overlay's own active state is the only record of
 * being busy, so Update has nothing to do while it is hidden.
 */
#include "ui/rewards/RewardVideoButtonWidget.h"

#include "game/board/GOU.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Button.h"
#include "services/ads/AdManager.h"

namespace {

float budgetCooldown() {
    const auto data = PersistentDataManager::Instance();
    return data ? data->rewardVideoCooldown : 0.0f;
}

// No ads front in the scene means no global cooldown.
float globalCooldown() {
    return AdManager::instance ? AdManager::instance->adGCDTimer : 0.0f;
}

}  // namespace

void RewardVideoButtonWidget::OnEnable() {
    setBusy(budgetCooldown() > 0.0f || globalCooldown() > 0.0f);
}

void RewardVideoButtonWidget::Update() {
    if (!GOU::isActive(cooldownWidget)) return;
    const float budget = budgetCooldown();
    const float global = globalCooldown();
    // Here the budget is ignored: an overlay raised by the budget alone comes down on the first
    // update.
    if (isGCDonly) {
        if (global > 0.0f) GOU::setText(cooldownText, Vellicor::Utils::SecondsToTimeFormat(global));
        if (global <= 0.0f) setBusy(false);
        return;
    }
    // The longer wait is shown, since both must end: budget 40 and global 90 show 90.
    const float shown = global > 0.0f && global > budget ? global : budget;
    GOU::setText(cooldownText, Vellicor::Utils::SecondsToTimeFormat(shown));
    if (budget <= 0.0f && global <= 0.0f) setBusy(false);
}

void RewardVideoButtonWidget::setBusy(bool inBusy) {
    GOU::setActive(cooldownWidget, inBusy);
    if (Engine::Button* button = gameObject().GetComponent<Engine::Button>()) button->setEnabled(!inBusy);
}
