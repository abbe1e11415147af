#pragma once

#include <string>
#include <vector>

#include "features/calendar/EventStatus.h"

// One seasonal event. Only its name, status and daily gem counts are saved; the rest comes from the
// built-in configurations each time a record is initialised.
struct EventModel {
    // Day numbers (days since 1970-01-01) of the defaults.
    static constexpr int DAY_2019_10_01 = 18170;
    static constexpr int DAY_2019_11_03 = 18203;

    std::string EventName = "Halloween";
    EventStatus status = EventStatus::nonactive;
    std::vector<int> dayly;  // gems won per event day, index 0 to 99

    bool isEnabled = true;
    int startDate = DAY_2019_10_01;
    int endDate = DAY_2019_11_03;
    float cooldownGhost = 2.0f;
    float cooldownGhostAfterClick = 5.0f;
    float cooldownTime = 0.0f;
    float gems = 1.0f;
    float maximumGemsOfDay = 25.0f;
    int currentTime = 0;

    template <class V>
    void fields(V& v) {
        v("EventName", EventName);
        v("status", status);
        v("dayly", dayly);
    }
};
