#include "features/calendar/EventManager.h"

EventManager::EventManager() = default;

void EventManager::tick(float /*inDeltaTime*/) {}
