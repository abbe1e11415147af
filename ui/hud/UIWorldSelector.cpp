/*
 * Drives parallel lists of scene objects in which one index, counted from 0, stands for the same
 * world. Start brings the buttons and x2 icons in line with the save record, then selects the
 * first world. The lists may differ in length, so each lookup is bounded by the size of its own
 * list.
 */
#include "ui/hud/UIWorldSelector.h"

#include <algorithm>

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Image.h"

const Vellicor::Bean::BeanTable& UIWorldSelector::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<UIWorldSelector>();
    return table;
}

void UIWorldSelector::Start() {
    RefreshButtons();
    RefreshX2Icons();
    SetCurrentWorld(0);
}

void UIWorldSelector::RefreshButtons() {
    for (const Object& button : worldButtons)
        GOU::setActive(button, false);
    const auto data = PersistentDataManager::Instance();
    const int unlocked = data ? data->worldUnlocked : 0;
    if (unlocked < 1) return;
    // The unlocked value serves as the last index: 1 shows buttons 0 and 1, 9 with four buttons
    // stops at 3, and an empty list gives -1 and no pass.
    const int last = std::min(unlocked, static_cast<int>(worldButtons.size()) - 1);
    for (int w = 0; w <= last; ++w)
        GOU::setActive(worldButtons[static_cast<std::size_t>(w)], true);
}

void UIWorldSelector::RefreshX2Icons() {
    const auto data = PersistentDataManager::Instance();
    const GameController* gc = GameController::instance;
    if (!data) return;
    // A bonus of 240 and an upgrade value of 1 make a full run of 300; with 150 left the fill is
    // 0.93 - 0.5 = 0.43, so it grows as the timer runs down.
    const float full =
        (gc ? gc->X2_TIMER_BONUS : 0.0f) + 60.0f * static_cast<float>(data->upgradesData.upgradeComboMult);
    const auto& timers = data->x2Data.eraTimers;
    for (std::size_t i = 0; i < worldSelectors.size(); ++i) {
        const float left = i < timers.size() ? timers[i] : 0.0f;
        const bool running = left > 0.0f;
        if (i < icoBoostX2.size()) GOU::setActive(icoBoostX2[i], running);
        if (i >= icoBoostX2progress.size()) continue;
        GOU::setActive(icoBoostX2progress[i], running);
        Engine::GameObject* fill = icoBoostX2progress[i].get();
        if (!running || !fill || full <= 0.0f) continue;
        if (auto* image = fill->GetComponent<Engine::Image>()) image->setFillAmount(0.93f - left / full);
    }
}

void UIWorldSelector::SetCurrentWorld(int worldNum) {
    for (const Object& marker : worldSelectors)
        GOU::setActive(marker, false);
    if (worldNum >= 0 && static_cast<std::size_t>(worldNum) < worldSelectors.size())
        GOU::setActive(worldSelectors[static_cast<std::size_t>(worldNum)], true);
    // The controller counts worlds from 1, so 0 here becomes 1 there. It is set even when the
    // number has no marker.
    if (GameController* gc = GameController::instance) gc->currentWorld = worldNum + 1;
}

void UIWorldSelector::ShowNewWorldIcon(int inWorld, bool inValue) {
    if (inWorld >= 0 && static_cast<std::size_t>(inWorld) < icoNewWorld.size())
        GOU::setActive(icoNewWorld[static_cast<std::size_t>(inWorld)], inValue);
}

bool UIWorldSelector::IsNewWorldIconShown(int inWorld) const {
    return inWorld >= 0 && static_cast<std::size_t>(inWorld) < icoNewWorld.size() &&
           GOU::isActive(icoNewWorld[static_cast<std::size_t>(inWorld)]);
}
