/*
 * Checks the New Year event once at start; one that begins or ends later leaves the decoration as
 * it is.
 */
#include "features/calendar/NewYearSwitcher.h"

#include "features/calendar/EventManager.h"
#include "game/framework/GrandManager.h"
#include "platform/core/GameObject.h"

void NewYearSwitcher::Start() {
    if (!Vellicor::Managers::GrandManager::EventManager().showingEvent(EventManager::HAPPY_NEW_YEAR))
        gameObject().SetActive(false);
}
