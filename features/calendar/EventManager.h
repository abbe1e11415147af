#pragma once

// The seasonal events. Not a bean: the locator ticks it every frame.
class EventManager {
public:
    EventManager();

    void tick(float inDeltaTime);
};
