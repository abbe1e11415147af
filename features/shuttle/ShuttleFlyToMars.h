#pragma once

#include <cstdint>

// The flight: its end in UTC seconds since 1970 (64 bits in memory), 0 while no flight runs.
class ShuttleFlyToMars {
public:
    std::int64_t targetTime = 0;

    template <class V>
    void fields(V& v) {
        v("targetTime", targetTime);
    }

    // The length of a flight in seconds.
    int HowMuchSecondsToFly() const { return howMuchSecondsToFly; }

private:
    int howMuchSecondsToFly = 28800;
};
