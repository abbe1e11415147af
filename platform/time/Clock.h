#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/time/DateTime.h"

namespace Engine {

// The one source of "now". Local time goes through the process time zone (TZ).
// Reads are safe from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since 1970-01-01 00:00 UTC, with fraction.
    virtual double unixSeconds() const = 0;
    // Called by the frame loop with each frame's unscaled length; a fake clock moves by it.
    virtual void onFrame(double /*unscaledSeconds*/) {}

    DateTime utcNow() const { return DateTime::FromUnixSeconds(unixSeconds()); }
    DateTime localNow() const;
    // 100-ns ticks of local time since 0001-01-01.
    std::int64_t localTicks() const { return localNow().Ticks(); }
    // Offset of local time from UTC at the given instant, in seconds.
    static long utcOffsetAt(double unixSeconds);

    // Sets the process time zone (e.g. "UTC", "Europe/Berlin").
    static void setTimeZone(const std::string& zone);

    // The running engine's clock.
    static Clock& current();
};

class SystemClock final : public Clock {
public:
    double unixSeconds() const override;
};

// A clock for tests and scripted runs: starts where it is set and moves only with frames and jumps.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double unixSeconds = 1'767'225'600.0 /* 2026-01-01 00:00 UTC */)
        : base_(unixSeconds) {}

    double unixSeconds() const override;
    void onFrame(double unscaledSeconds) override { advance(unscaledSeconds); }

    void set(double unixSeconds);
    void set(DateTime utc) { set(utc.UnixSeconds()); }
    void advance(double seconds);

private:
    // Small steps are summed apart from the large epoch value, so thousands of frames do not drift.
    mutable std::mutex mutex_;
    double base_;
    double offset_ = 0.0;
};

}  // namespace Engine
