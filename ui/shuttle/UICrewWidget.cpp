/*
 * Draws one seat from the shuttle model and passes a press of its add button to the task manager.
 * Refresh first switches everything off, then shows either the check mark or the add button, so no
 * state lingers from the previous call.
 */
#include "ui/shuttle/UICrewWidget.h"

#include <cstddef>

#include "features/shuttle/ShuttleTaskManager.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIIngame.h"
#include "ui/shuttle/UIShuttle.h"

void UICrewWidget::Refresh() {
    Engine::GameObject* add = buttonAdd.get();
    Engine::Button* addButton = add ? add->GetComponent<Engine::Button>() : nullptr;
    if (addButton) addButton->setInteractable(false);
    GOU::setActive(buttonAdd, false);
    GOU::setActive(checkMark, false);
    const ShuttleModel* model = ShuttleTaskManager::Shuttle();
    // The branch's numeric value is the seat index; a missing model or an index past the list
    // counts as a free seat.
    const auto seat = static_cast<std::size_t>(branch);
    const bool taken =
        model && seat < model->prepareToLaunch.passenger.size() && model->prepareToLaunch.passenger[seat];
    Engine::Image* picture = passengerImage.get();
    if (taken) {
        GOU::setActive(checkMark, true);
        if (picture) picture->setColor(colorActive);
        return;
    }
    GOU::setActive(buttonAdd, true);
    GameController* gc = GameController::instance;
    // The passenger must be a top-level creature in the last world. Without one the add button is
    // visible but cannot be pressed.
    const bool aboard =
        gc && gc->getCreatureMover(branch, BoardGeometry::TOP_LEVEL, BoardGeometry::WORLDS - 1) != nullptr;
    if (addButton) addButton->setInteractable(aboard);
    if (picture) picture->setColor(colorInactive);
}

void UICrewWidget::OnButtonAddPressed() {
    Vellicor::Managers::GrandManager::ShuttleTaskManager().setPassengerToSeat(branch);
    // The whole window is refreshed because its launch button depends on the same preparation
    // data.
    if (UIIngame* hud = GameController::hud())
        if (UIShuttle* window = hud->uiShuttle.get()) window->RefreshWidgets();
}
