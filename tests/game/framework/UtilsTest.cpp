/*
 * Fixes the results of the static Utils helpers at the values where they change: world borders,
 * unit limits, midnight and week starts. Most tests are tables of input and expected result, and
 * the failure message carries the input. Only the random points and the current time need a
 * TestRuntime, which supplies prepared draws and a set clock.
 */
#include "game/framework/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/time/Clock.h"
#include "tests/support/TestRuntime.h"

namespace {

using Engine::DateTime;
using Engine::Vector2;
using Engine::Vector3;
using Vellicor::Utils;

// A world spans six levels, so from level 1 on the index is (level - 1) / 6: level 30 gives 29 / 6
// = 4 and level 31 gives 5. Level 0 also counts as world 0.
TEST(UtilsTest, LevelArithmetic) {
    const std::map<int, int> worlds = {{0, 0},  {1, 0},  {6, 0},  {7, 1}, {30, 4},
                                       {31, 5}, {36, 5}, {37, 6}, {42, 6}};
    for (const auto& [level, world] : worlds)
        EXPECT_EQ(Utils::getIndexEvoWorldOfCreature(level), world) << level;

    // Level 0 is neither first nor last. 43 is still a first level, but 48 is not a last one, so
    // being a multiple of 6 is not enough.
    std::vector<int> last, first;
    for (int level = 0; level <= 48; ++level) {
        if (Utils::IsCreatureLastInWorld(level)) last.push_back(level);
        if (Utils::IsCreatureFirstInWorld(level)) first.push_back(level);
    }
    EXPECT_EQ(last, (std::vector<int>{6, 12, 18, 24, 30, 36, 42}));
    EXPECT_EQ(first, (std::vector<int>{1, 7, 13, 19, 25, 31, 37, 43}));

    // Up to the border at 30 the answer is science although war was passed in; from 31 on the
    // passed branch comes back.
    EXPECT_EQ(Utils::getCurrentBranch(30, BranchType::war), BranchType::science);
    EXPECT_EQ(Utils::getCurrentBranch(31, BranchType::war), BranchType::war);
    EXPECT_EQ(Utils::getCurrentBranch(42, BranchType::culture), BranchType::culture);
}

TEST(UtilsTest, CutAndDistance) {
    EXPECT_EQ(Utils::cut(5, 0, 3), 3);
    EXPECT_EQ(Utils::cut(-1, 0, 3), 0);
    EXPECT_EQ(Utils::cut(2, 0, 3), 2);
    EXPECT_EQ(Utils::cut(2, 5, 3), 5);  // the minimum wins when the bounds cross
    // Only x and y count: 3 * 3 + 4 * 4 = 25, although the points lie 107 apart in z. No root is
    // taken, so compare the result with a squared radius.
    EXPECT_FLOAT_EQ(Utils::fastDistanceSQR(Vector3(1, 2, 100), Vector3(4, 6, -7)), 25.0f);
}

TEST(UtilsTest, RandomPointsUseTwoDrawsInOrder) {
    TestSupport::TestRuntime engine;
    engine.random().push(0.25f);
    engine.random().push(1.0f);
    // The first draw sets x and the second y, measured from the centre: 1 + (0.25 - 0.5) * 4 = 0
    // and 2 + (1 - 0.5) * 6 = 5.
    EXPECT_EQ(Utils::RandomPointInBox(Vector2(1, 2), Vector2(4, 6)), Vector2(0, 5));

    engine.random().push(0.0f);
    engine.random().push(0.5f);
    // Here each draw sets the height of one point: 2 + (0 - 0.5) * 6 = -1 on the left and 2 on the
    // right. Both x values lie 4.5 from the centre, the full width 4 plus the 0.5 passed in.
    const auto points = Utils::RandomPointsOutBox(Vector2(1, 2), Vector2(4, 6), 0.5f);
    EXPECT_EQ(points[0], Vector2(-3.5f, -1));
    EXPECT_EQ(points[1], Vector2(5.5f, 2));
}

// Shortening starts at 10000 and keeps up to three significant digits. The unit is chosen before
// rounding, so 999999 becomes 1000K and not 1M. Negative numbers are never shortened in this
// table: -12345 stays as it is.
TEST(UtilsTest, RoundNumber) {
    const std::map<float, std::string> cases = {
        {0.0f, "0"},          {950.0f, "950"},       {5234.5f, "5234.5"},   {9999.0f, "9999"},
        {10000.0f, "10K"},    {12345.0f, "12.3K"},   {999999.0f, "1000K"},  {1000000.0f, "1M"},
        {1500000.0f, "1.5M"}, {1234567.0f, "1.23M"}, {2.5e9f, "2.5B"},      {7.0e12f, "7T"},
        {3.0e38f, "300Udc"},  {-5.0f, "-5"},         {-12345.0f, "-12345"}, {0.04f, "0"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Utils::RoundNumber(number), text) << number;
    EXPECT_EQ(Utils::RoundNumber(std::numeric_limits<float>::infinity()), "inf");
}

// Fractions of a second are cut, so 59.9 shows 00:59. Minutes run past 60 in the first format, and
// hours run past 24 in the others. The HMS form leaves the hours out below one hour, while HM
// keeps them as 00. The last form rounds to one decimal: 4505 / 3600 = 1.251 gives 1.3.
TEST(UtilsTest, TimeTexts) {
    struct Case {
        float seconds;
        const char *ms, *hms, *hm, *h;
    };
    const Case cases[] = {
        {0, "00:00", "00:00", "00:00", "0"},           {59.9f, "00:59", "00:59", "00:00", "0"},
        {307, "05:07", "05:07", "00:05", "0.1"},       {3607, "60:07", "1:00:07", "01:00", "1"},
        {4505, "75:05", "1:15:05", "01:15", "1.3"},    {5400, "90:00", "1:30:00", "01:30", "1.5"},
        {28800, "480:00", "8:00:00", "08:00", "8"},    {36000, "600:00", "10:00:00", "10:00", "10"},
        {90061, "1501:01", "25:01:01", "25:01", "25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::SecondsToTimeFormat(c.seconds), c.ms) << c.seconds;
        EXPECT_EQ(Utils::SecondsToTimeFormatHMS(c.seconds), c.hms) << c.seconds;
        EXPECT_EQ(Utils::SecondsToTimeFormatHM(c.seconds), c.hm) << c.seconds;
        EXPECT_EQ(Utils::SecondsToTimeFormatH(c.seconds), c.h) << c.seconds;
    }
}

// Hours and seconds are left out when zero, minutes never. The space beside the minutes stays even
// then, so 307 starts with a space and 3600 ends with one.
TEST(UtilsTest, TimeTextWithUnitLetters) {
    const std::map<std::string, std::string> units = {{"sys_hour", "h"}, {"sys_min", "m"}, {"sys_sec", "s"}};
    const auto text = [&](const std::string& key) { return units.at(key); };
    const std::map<float, std::string> cases = {
        {3607, "1h 00m 07s"}, {307, " 05m 07s"}, {3600, "1h 00m "}, {0, " 00m "}, {36000, "10h 00m "},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(Utils::SecondsToTimeFormatHMSLetters(seconds, text), expected) << seconds;
}

TEST(UtilsTest, Md5SumIsLowerCaseHex) {
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utils::Md5Sum("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");  // UTF-8 bytes of e-acute
}

TEST(UtilsTest, SmallHelpers) {
    const auto map = Utils::createMap("value", 5);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at("value").as<int>(), 5);

    const std::vector<int> values = {3, 5, 7};
    // The result is the position of the first match, not the value: 5 stands at index 1, and the
    // later match 7 is ignored. No match gives -1.
    EXPECT_EQ(Utils::getIndexFirst<int>(values, [](const int& v) { return v > 4; }), 1);
    EXPECT_EQ(Utils::getIndexFirst<int>(values, [](const int& v) { return v > 9; }), -1);
    try {
        // An empty predicate is refused with invalid_argument. Without that, calling the empty
        // std::function would throw bad_function_call, which the catch below does not take.
        Utils::getIndexFirst<int>(values, nullptr);
        ADD_FAILURE() << "a missing predicate must fail";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "match is null");
    }
}

// One day and 1.5 seconds make 86401.5. The optional second argument is subtracted, and the long
// form drops the fraction, so 86401.5 - 2 gives 86399. The year 2100 needs more than a signed
// 32-bit number, and a negative count leads to dates before 1970.
TEST(UtilsTest, SecondsSince1970) {
    const DateTime withFraction = DateTime(1970, 1, 2, 0, 0, 1).AddSeconds(0.5);
    EXPECT_DOUBLE_EQ(Utils::convertDateTimeToSeconds1970(withFraction), 86401.5);
    EXPECT_DOUBLE_EQ(Utils::convertDateTimeToSeconds1970(withFraction, 100), 86301.5);
    EXPECT_EQ(Utils::convertDateTimeToSeconds1970_long(withFraction), 86401);
    EXPECT_EQ(Utils::convertDateTimeToSeconds1970_long(withFraction, 2), 86399);
    EXPECT_EQ(Utils::convertDateTimeToSeconds1970_long(DateTime(2100, 3, 1)), 4'107'542'400);
    EXPECT_EQ(Utils::convertSeconds1970ToDateTime(4'107'542'400), DateTime(2100, 3, 1));
    EXPECT_EQ(Utils::convertSeconds1970ToDateTime(-86400), DateTime(1969, 12, 31));
}

// Weeks start on Monday, and week 0 begins on 5 January 1970, day 4, so the week is (day - 4) / 7
// rounded down: (20454 - 4) / 7 gives 2921. Rounding towards zero would put the first four days
// into week 0 instead of -1. The shift is subtracted from the day number, and midnight itself
// counts as a full 86400 seconds before the day's end.
TEST(UtilsTest, DayAndWeekNumbersAroundMidnightAndFarAhead) {
    struct Case {
        DateTime when;
        int shift;
        int day;
        int week;
        int toEndOfDay;
    };
    const Case cases[] = {
        {DateTime(1970, 1, 1), 0, 0, -1, 86400},
        {DateTime(1970, 1, 1, 23, 59, 59), 0, 0, -1, 1},
        {DateTime(1970, 1, 4, 23, 59, 59), 0, 3, -1, 1},
        {DateTime(1970, 1, 5), 0, 4, 0, 86400},
        {DateTime(1970, 1, 11, 23, 59, 59), 0, 10, 0, 1},
        {DateTime(1970, 1, 12), 0, 11, 1, 86400},
        {DateTime(2026, 1, 1), 0, 20454, 2921, 86400},
        {DateTime(2026, 1, 1), 1, 20453, 2921, 86400},
        {DateTime(2026, 1, 1, 12), 0, 20454, 2921, 43200},
        {DateTime(2038, 1, 19, 3, 14, 8), 0, 24855, 3550, 74752},  // past 2^31 seconds
        {DateTime(2100, 3, 1, 0, 0, 1), 0, 47541, 6791, 86399},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::convertDateTimeToDay1970(c.when, c.shift), c.day) << c.when.ToIso();
        EXPECT_EQ(Utils::getWeek1970(c.when), c.week) << c.when.ToIso();
        EXPECT_EQ(Utils::getSecondsToEndDay(c.when), c.toEndOfDay) << c.when.ToIso();
    }
}

// The forms without a date read the engine clock's local time.
TEST(UtilsTest, NowIsTheClocksLocalTime) {
    const char* previous = std::getenv("TZ");
    // The text is copied because the pointer from getenv may no longer be valid once the zone has
    // been changed.
    const std::string saved = previous ? previous : "";
    Engine::Clock::setTimeZone("Europe/Berlin");
    {
        // Berlin is one hour ahead of UTC in winter, so 23:00 UTC is already 1 January there. Code
        // that read UTC would give the wrong day.
        TestSupport::TestRuntime engine(DateTime(2025, 12, 31, 23, 0, 0).UnixSeconds());  // local midnight
        EXPECT_EQ(Utils::getCurrentDateTime(), DateTime(2026, 1, 1));
        EXPECT_EQ(Utils::getSecondsToEndDay(), 86400);
        EXPECT_EQ(Utils::getWeek1970(), 2921);
        // One second back is 23:59:59 local time, which leaves 1 second of the day.
        engine.clock().advance(-1);
        EXPECT_EQ(Utils::getSecondsToEndDay(), 1);
    }
    if (previous)
        Engine::Clock::setTimeZone(saved);
    else {
        // A variable that was not set before is removed again, not set to some text, and tzset
        // makes the C library read the change. Otherwise Berlin time would stay in force for later
        // tests in this process.
        unsetenv("TZ");
        tzset();
    }
}

}  // namespace
