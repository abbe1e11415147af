/*
 * Converts between a count of 100-ns ticks since 0001-01-01 and calendar fields, Unix seconds and
 * ISO text. The tick count is the only state: each getter splits it again into whole days, which
 * the chrono calendar turns into a date, and the remainder within the day. Parsing checks the
 * fields first and then builds the value through the constructor.
 */
#include "platform/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

namespace Engine {
namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01, 719162; it bridges this class's day count and that of
// chrono, which starts in 1970.
constexpr std::int64_t kEpochDays = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

// Does not check the date, so the caller must pass a real one.
std::int64_t daysFromCivil(int y, int m, int d) {
    const auto days =
        sys_days(year_month_day(year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))));
    return days.time_since_epoch().count() + kEpochDays;
}

year_month_day civil(std::int64_t ticks) {
    const auto days = ticks / DateTime::TicksPerDay - kEpochDays;
    return year_month_day(sys_days(std::chrono::days(days)));
}

std::int64_t timeOfDay(std::int64_t ticks) {
    return ticks % DateTime::TicksPerDay;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : ticks_(daysFromCivil(year, month, day) * TicksPerDay +
             (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond) {}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // Rounds to the nearest tick, so a product that lands just below a whole number does not lose
    // one; 1.5 seconds adds 15,000,000 ticks.
    return DateTime(UnixEpochTicks + static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

// Writes to out only on success; a rejected text leaves it as it was.
bool DateTime::TryParseIso(const std::string& text, DateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double s = 0;
    char tail[8] = {};
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &mo, &d);
    if (n != 3) return false;
    if (text.size() > 10) {
        if (text[10] != 'T' && text[10] != ' ') return false;
        // The count tells which parts were present: 2 without seconds, 3 with them, 4 with a tail
        // after them.
        n = std::sscanf(text.c_str() + 11, "%2d:%2d:%lf%7s", &h, &mi, &s, tail);
        if (n < 2) return false;
        // Without seconds the first scan stops before the tail, so a second one picks it up:
        // "12:30Z" passes, "12:30x" does not.
        if (n == 2 && std::sscanf(text.c_str() + 11, "%2d:%2d%7s", &h, &mi, tail) == 3 &&
            std::string(tail) != "Z")
            return false;
        if (n == 4 && std::string(tail) != "Z") return false;
    }
    // Seconds may reach 60 for a leap second, which AddSeconds below carries into the next minute.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s >= 61)
        return false;
    // Catches days the month lacks, such as 30 February, which the range check lets through.
    if (!year_month_day(year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))).ok())
        return false;
    out = DateTime(y, mo, d, h, mi).AddSeconds(s);
    return true;
}

double DateTime::UnixSeconds() const {
    return static_cast<double>(ticks_ - UnixEpochTicks) / static_cast<double>(TicksPerSecond);
}

int DateTime::Year() const {
    return static_cast<int>(civil(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(civil(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(civil(ticks_).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(timeOfDay(ticks_) / (TicksPerSecond * 3600));
}
int DateTime::Minute() const {
    return static_cast<int>(timeOfDay(ticks_) / (TicksPerSecond * 60) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(timeOfDay(ticks_) / TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(timeOfDay(ticks_) / 10'000 % 1000);
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(ticks_ + static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

double DateTime::SecondsSince(DateTime other) const {
    return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(TicksPerSecond);
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

}  // namespace Engine
