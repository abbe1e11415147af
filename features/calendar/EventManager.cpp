#include "features/calendar/EventManager.h"

EventManager::EventManager() = default;

void EventManager::tick(float /*inDeltaTime*/) {}

bool EventManager::showingEvent(std::string_view /*inName*/) const {
    return false;
}
