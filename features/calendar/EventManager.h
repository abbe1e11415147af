#pragma once

#include <string_view>

// The seasonal events. Not a bean: the locator ticks it every frame.
class EventManager {
public:
    EventManager();

    void tick(float inDeltaTime);
    // Whether the named event is running now; false for an event the calendar does not hold.
    bool showingEvent(std::string_view inName) const;
};
