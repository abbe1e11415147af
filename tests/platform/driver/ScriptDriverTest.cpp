/*
 * Feeds one-line commands to the script driver and compares the text it answers, which ends in an
 * ok line or is an error line, while comments and blank lines are answered with nothing. The
 * driver works on the test's runtime, a headless backend and the test clock, so a command's effect
 * can also be read from those objects. Further tests run a whole script from a stream and parse
 * the program's command-line options.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Runtime.h"
#include "platform/driver/EngineOptions.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/log/Log.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "tests/support/TestRuntime.h"

namespace {

struct Counter : Engine::Component {
    int clicks = 0;
    void OnMouseUpAsButton() override { ++clicks; }
};

class ScriptDriverTest : public ::testing::Test {
protected:
    TestSupport::TestRuntime test;
    Engine::Runtime& rt = test.runtime();
    Engine::HeadlessBackend backend;
    Engine::ScriptDriver driver{rt, backend, &test.clock()};

    // Each call has its own stream and so returns the answer to that line alone, while time, the
    // clock and the log position carry over from call to call.
    std::string run(const std::string& line) {
        std::ostringstream out;
        driver.execute(line, out);
        return out.str();
    }
};

TEST_F(ScriptDriverTest, AnswersEveryCommandWithOkOrAnError) {
    // Answers are compared by prefix, so the row for a bad pattern can leave out the reason that
    // follows. 30 February is refused and not rolled over into March.
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {"frames 3", "ok\n"},
        {"scene", "none\nok\n"},
        {"frames x", "error: not a whole number for frames: x\n"},
        {"frames 1.5", "error: not a whole number for frames: 1.5\n"},
        {"seconds -1", "error: seconds needs a value >= 0\n"},
        {"clock set 2026-02-30T00:00:00Z", "error: not an ISO-8601 UTC time: 2026-02-30T00:00:00Z\n"},
        {"warp 9", "error: unknown command: warp\n"},
        {"tapobj Nowhere", "error: no active object at Nowhere\n"},
        {"key front", "error: usage: key back\n"},
        {"find (", "error: bad pattern: "},
        {"# a comment", ""},
        {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(run(c.line).starts_with(c.answer)) << c.line << " -> " << run(c.line);
}

// Counts and times a hostile or mistyped script gives: each is refused with a reason, none runs for hours
// or quietly does nothing.
TEST_F(ScriptDriverTest, RefusesNumbersThatDoNotFitOrAreNotPlainDecimals) {
    // 2147483648 does not fit a 32-bit int yet gets the message about the limit, so the count is
    // read in a wider type first; the 23-digit number fails already in reading. A plus sign is
    // refused for a whole number but taken for a coordinate, and .5 needs no leading zero.
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {"frames 0x10", "error: not a whole number for frames: 0x10\n"},
        {"frames 1e10", "error: not a whole number for frames: 1e10\n"},
        {"frames -1", "error: not a whole number for frames: -1\n"},
        {"frames +5", "error: not a whole number for frames: +5\n"},
        {"frames 2147483648", "error: frames above 10000000 refused: 2147483648\n"},
        {"frames 99999999999999999999999", "error: not a whole number for frames: 99999999999999999999999\n"},
        {"frames 999999999", "error: frames above 10000000 refused: 999999999\n"},
        {"seconds 1e30", "error: not a number for seconds: 1e30\n"},
        {"seconds 999999999", "error: seconds above "},
        {"seconds inf", "error: not a number for seconds: inf\n"},
        {"clock +-5", "error: not a number for clock +S: -5\n"},
        {"clock +1e30", "error: not a number for clock +S: 1e30\n"},
        {"clock +999999999999999", "error: the clock stays within the years 1970 to 9999\n"},
        {"clock set 1969-12-31T23:59:59Z", "error: the clock stays within the years 1970 to 9999\n"},
        {"tap 0x1 2", "error: not a number for X: 0x1\n"},
        {"tap -1.5 +2", "error: no camera in the scene\n"},  // read, then found no board to tap
        {"seconds .5", "ok\n"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(run(c.line).starts_with(c.answer)) << c.line << " -> " << run(c.line);
}

// Patterns that overflow a recursive matcher's stack or make a backtracking one run forever.
TEST_F(ScriptDriverTest, FindAnswersEveryPatternAtOnce) {
    rt.createObject("Board").transform();
    EXPECT_EQ(run("find " + std::string(100000, 'a')), "error: patterns are at most 1000 characters\n");
    // 400 opening brackets, one letter and 400 closing ones are 801 characters, under the limit,
    // so this pattern is really compiled and matched. The first pattern is refused for its length
    // alone.
    EXPECT_EQ(run("find " + std::string(400, '(') + "a" + std::string(400, ')')), "Board\nok\n");
    // Nested repeats followed by a "!" that the path lacks: a backtracking matcher would try every
    // way of splitting the letters before giving up.
    EXPECT_EQ(run("find ^(([a-z_/0-9]*)*)*!$"), "ok\n");
    EXPECT_EQ(run("find ^board$"), "Board\nok\n") << "case-insensitive";
}

TEST_F(ScriptDriverTest, FramesSecondsAndClockMoveTime) {
    test.clock().set(Engine::DateTime(2026, 3, 1, 10, 0, 0));
    EXPECT_EQ(run("frames 60"), "ok\n");
    EXPECT_EQ(rt.time().frameCount, 60);
    EXPECT_EQ(run("seconds 2"), "ok\n");
    EXPECT_EQ(rt.time().frameCount, 180);
    // 60 frames are one second and "seconds 2" adds 120 more, so the wall clock has moved from
    // 10:00:00 to 10:00:03 before the hour is added.
    EXPECT_EQ(run("clock +3600"), "2026-03-01T11:00:03Z\nok\n");
    EXPECT_EQ(run("clock set 2027-01-01T00:00:00Z"), "2027-01-01T00:00:00Z\nok\n");
}

TEST_F(ScriptDriverTest, LogPrintsTheLinesSinceTheLastLog) {
    Engine::Log::info("first");
    EXPECT_EQ(run("log"), "info: first\nok\n");
    Engine::Log::warning("second");
    EXPECT_EQ(run("log"), "warning: second\nok\n");
    // The second reading has already consumed both lines; with nothing new only ok is left.
    EXPECT_EQ(run("log"), "ok\n");
}

TEST_F(ScriptDriverTest, TapObjAndDragObjReachBoardObjectsByPath) {
    rt.createObject("Main Camera").AddComponent<Engine::Camera>();
    auto& board = rt.createObject("Board");
    auto& egg = rt.createObject("Egg", &board.transform());
    egg.transform().setPosition({1, 1, 0});
    egg.AddComponent<Engine::BoxCollider2D>();
    auto& counter = egg.AddComponent<Counter>();
    auto& target = rt.createObject("Target", &board.transform());
    target.transform().setPosition({-2, -3, 0});

    EXPECT_EQ(run("tapobj Board/Egg"), "ok\n");
    EXPECT_EQ(counter.clicks, 1);
    // The pattern is matched against the whole path without regard to case. The slash keeps Board
    // itself out of the result.
    EXPECT_EQ(run("find ^board/"), "Board/Egg\nBoard/Target\nok\n");
    EXPECT_EQ(
        run("dump Board/Target"),
        "{\"name\":\"Target\",\"path\":\"Board/Target\",\"active\":true,\"position\":[-2.0,-3.0,0.0]}\nok\n");

    // Moves its object to the world point under the pointer, so after a drag the object rests
    // where the pointer was let go.
    struct Follower : Engine::Component {
        void OnMouseDrag() override {
            auto* cam = Engine::Camera::main();
            transform().setPosition(
                cam->ScreenToWorldPoint(Engine::Runtime::current().input().mousePosition()));
        }
    };
    egg.AddComponent<Follower>();
    EXPECT_EQ(run("dragobj Board/Egg Board/Target"), "ok\n");
    // The position goes from world to screen and back, so it is compared with a tolerance.
    EXPECT_NEAR(egg.transform().position().x, -2, 1e-4);
    EXPECT_NEAR(egg.transform().position().y, -3, 1e-4);
}

TEST_F(ScriptDriverTest, PauseAndResumeReachComponents) {
    struct Watch : Engine::Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto& w = rt.createObject("w").AddComponent<Watch>();
    EXPECT_EQ(run("pause"), "ok\n");
    EXPECT_EQ(run("resume"), "ok\n");
    // One call for each command, in order: true for pause, then false for resume.
    EXPECT_EQ(w.seen, (std::vector<bool>{true, false}));
}

TEST_F(ScriptDriverTest, AFileScriptStopsAtItsFirstError) {
    std::istringstream script("frames 1\nbogus\nframes 1\n");
    std::ostringstream out;
    // With true as the last argument the run ends at the bad line and returns false. The third
    // line never runs, so the frame count is 1 and not 2.
    EXPECT_FALSE(driver.run(script, out, true));
    EXPECT_EQ(out.str(), "ok\nerror: unknown command: bogus\n");
    EXPECT_EQ(rt.time().frameCount, 1);
}

TEST(EngineOptionsTest, ParsesEveryOptionAndRejectsBadOnes) {
    // A lone "-" is accepted as the value of --script and not taken for an option. Bad input comes
    // back as text in the error member.
    const auto o =
        Engine::EngineOptions::parse({"--headless", "--data-dir", "/tmp/x", "--seed", "42", "--clock",
                                      "2026-05-01T08:30:00Z", "--tz", "Europe/Berlin", "--script", "-"});
    EXPECT_TRUE(o.error.empty());
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.clock->ToIso(), "2026-05-01T08:30:00");
    EXPECT_EQ(o.timeZone, "Europe/Berlin");
    EXPECT_EQ(o.script, "-");
    // In turn: a negative seed, an option without its value, a time that cannot be read, and an
    // unknown option.
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"--seed", "-1"}, {"--seed"}, {"--clock", "yesterday"}, {"--frobnicate"}})
        EXPECT_FALSE(Engine::EngineOptions::parse(bad).error.empty()) << bad[0];
}

}  // namespace
