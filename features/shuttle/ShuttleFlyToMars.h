#pragma once

#include <cstdint>

// The flight: its end in whole UTC seconds since 1970 (64 bits in memory), 0 while no flight runs.
class ShuttleFlyToMars {
public:
    std::int64_t targetTime = 0;

    template <class V>
    void fields(V& v) {
        v("targetTime", targetTime);
    }

    // The length of a flight in seconds, shorter by the laboratory's speed upgrade.
    int HowMuchSecondsToFly() const;
    void HowMuchSecondsToFly(int inValue) { howMuchSecondsToFly = inValue; }

    // Starts a flight now and announces it.
    void start();
    bool isStarted() const { return targetTime > 0; }
    // Finished once now is past the end.
    bool isFinished() const;
    // Negative once overdue.
    float getSecondsToEnd() const;
    // 0 to 1; 1 without a flight.
    float normalizedProgress() const;
    // Brings the end that many seconds closer.
    void boostFly(int inAddSeconds) { targetTime -= inAddSeconds; }
    void reset() { targetTime = 0; }

    // After loading: an end before 1970 means no flight, an end further away than a whole flight is
    // brought back to one flight from now. Returns whether it changed anything.
    bool clampLoaded();

private:
    int howMuchSecondsToFly = 28800;
};
