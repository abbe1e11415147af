/*
 * Passes a tap on to the HUD's laboratory window, and ignores it when the controller or HUD is
 * absent.
 */
#include "ui/laboratory/IncubatorOpener.h"

#include "game/board/GameController.h"
#include "ui/hud/UIIngame.h"

void IncubatorOpener::OnMouseUpAsButton() {
    const GameController* gc = GameController::instance;
    if (!gc || gc->isGui > 0 || gc->isDraggingZooMap) return;
    if (UIIngame* hud = GameController::hud()) hud->ShowLaboratory();
}
