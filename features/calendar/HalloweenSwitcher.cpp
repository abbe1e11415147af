/*
 * Checks the Halloween event once at start; one that begins or ends later leaves the decoration as
 * it is.
 */
#include "features/calendar/HalloweenSwitcher.h"

#include "features/calendar/EventManager.h"
#include "game/framework/GrandManager.h"
#include "platform/core/GameObject.h"

void HalloweenSwitcher::Start() {
    if (!Vellicor::Managers::GrandManager::EventManager().showingEvent(EventManager::HALLOWEEN))
        gameObject().SetActive(false);
}
