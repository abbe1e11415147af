/*
 * Supplies the present moment from the system or from a hand-moved value, and shifts it to local
 * time by the process time zone's offset.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace Engine {

long Clock::utcOffsetAt(double unixSeconds) {
    // Rounds down, since a plain cast goes towards zero and would turn -0.5 into 0 instead of -1.
    const auto whole = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm local{};
    localtime_r(&whole, &local);
    return local.tm_gmtoff;
}

DateTime Clock::localNow() const {
    const double now = unixSeconds();
    return DateTime::FromUnixSeconds(now + static_cast<double>(utcOffsetAt(now)));
}

void Clock::setTimeZone(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    // localtime_r need not reread TZ by itself, so the change is applied here.
    tzset();
}

double SystemClock::unixSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double FakeClock::unixSeconds() const {
    std::lock_guard lock(mutex_);
    return base_ + offset_;
}

void FakeClock::set(double unixSeconds) {
    std::lock_guard lock(mutex_);
    base_ = unixSeconds;
    offset_ = 0.0;
}

void FakeClock::advance(double seconds) {
    std::lock_guard lock(mutex_);
    offset_ += seconds;
}

}  // namespace Engine
