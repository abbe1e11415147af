#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/calendar/EventStatus.h"

// One seasonal event. Only its name, status and daily gem counts are saved; the rest comes from the
// built-in configurations each time a record is initialised. Every date test reads currentTime, the
// day the event manager last merged at.
struct EventModel {
    // Day numbers (days since 1970-01-01) of the defaults.
    static constexpr std::int64_t DAY_2019_10_01 = 18170;
    static constexpr std::int64_t DAY_2019_11_03 = 18203;
    // Event days that count gems; taps on other days neither count nor cap.
    static constexpr std::int64_t MAX_EVENT_DAYS = 100;

    std::string EventName = "Halloween";
    EventStatus status = EventStatus::nonactive;
    std::vector<int> dayly;  // gems won per event day, index 0 to 99

    bool isEnabled = true;
    std::int64_t startDate = DAY_2019_10_01;
    std::int64_t endDate = DAY_2019_11_03;  // inclusive
    float cooldownGhost = 2.0f;
    float cooldownGhostAfterClick = 5.0f;
    float cooldownTime = 0.0f;
    float gems = 1.0f;
    float maximumGemsOfDay = 25.0f;
    std::int64_t currentTime = 0;

    // Takes the configuration's dates, switch and cooldowns.
    void merge(const EventModel& inConfig);
    bool ready() const;
    bool showing() const;
    bool showingFirst() const;
    bool itIsDone() const;
    std::int64_t currentDays() const;
    void toActive();
    // A ghost of this event was tapped: the next one waits longer; 1 to 3 gems, counted for today.
    float click(int inIndexWorld);
    int daylic() const;
    void daylic(int inValue);
    // Today's gems reached the cap.
    bool endDay() const;
    void updateTick(float inDeltaTime);
    // True, and the countdown restarts, when the countdown has run out.
    bool doSpawnGhost();

    template <class V>
    void fields(V& v) {
        v("EventName", EventName);
        v("status", status);
        v("dayly", dayly);
    }
};
