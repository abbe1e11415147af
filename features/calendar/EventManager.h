#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "features/calendar/EventModel.h"

namespace Vellicor::Models {
class PersistentData;
}

// The seasonal events: their dates come from built-in configurations, their saved state from the record.
// Not a bean: the locator ticks it every frame. Event days are UTC days, or the server's day when the
// record knows the server time.
class EventManager {
public:
    static constexpr std::string_view HALLOWEEN = "HALLOWEEN2020";
    static constexpr std::string_view HAPPY_NEW_YEAR = "HAPPY_NEW_YEAR2020";

    EventManager();

    // Brings a record's events up to the built-in configurations and today's day: called for every
    // record that is initialised, so a new or replaced record has its events too.
    void merge(Vellicor::Models::PersistentData& inRecord);
    // The same, for the live record.
    void merge();
    // Whether the named event is running now; false for an event the calendar does not hold.
    bool showingEvent(std::string_view inName);
    void tick(float inDeltaTime);
    // A ghost was tapped: the gems it pays (0 when no ghost event is running or today's cap is reached).
    float clickGhost(int inIndexWorld);

    std::vector<EventModel> modelsConfig;
    std::int64_t currentTime = 0;  // day number
    std::int64_t serverTime = 0;   // day number of the last known server time
    bool isWrongTime = false;
    bool isMerged = false;

private:
    static bool isGhostEvent(std::string_view inName);
    static Vellicor::Models::PersistentData* liveRecord();
};
