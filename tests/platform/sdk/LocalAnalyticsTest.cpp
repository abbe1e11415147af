/*
 * Logs events into an analytics sink and checks what reaches its file, where an event is one line
 * of JSON. Tests build the sink over a fresh temporary folder and hand it a clock function, so
 * times are fixed and tests share no files. Results come back through readLines, which parses the
 * file line by line; the case whose folder does not exist watches the captured log instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/sdk/LocalAnalytics.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::LocalAnalytics;

// A file that cannot be opened gives an empty list rather than an error, so callers check the size
// before they index.
std::vector<nlohmann::json> readLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(LocalAnalytics, OneLinePerEventWithServiceNameTimeAndTypedParameters) {
    TestSupport::TempDir dir;
    LocalAnalytics sink(dir.path() + "/analytics.jsonl", [] { return 1'767'225'600.5; });
    // The explicit std::int64_t and std::string fix the type of each value, because the type name
    // is written beside it: 42.25 as double, 12 as int, x as string.
    sink.logEvent("backend", "evo_reached_12",
                  {{"time_played", 42.25}, {"level", std::int64_t{12}}, {"kind", std::string("x")}});
    sink.logEvent("attribution", "lvl_reached_13", {});
    const auto lines = readLines(sink.path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["time"], 1'767'225'600.5);
    EXPECT_EQ(lines[0]["service"], "backend");
    EXPECT_EQ(lines[0]["name"], "evo_reached_12");
    // JSON arrays compare in order, so this also pins the parameters to the order they were passed
    // in; the order of keys inside an object does not matter.
    const nlohmann::json expected = nlohmann::json::parse(
        R"([{"name":"time_played","type":"double","value":42.25},{"name":"level","type":"int","value":12},
            {"name":"kind","type":"string","value":"x"}])");
    EXPECT_EQ(lines[0]["parameters"], expected);
    EXPECT_EQ(lines[1]["service"], "attribution");
    EXPECT_TRUE(lines[1]["parameters"].empty());
}

TEST(LocalAnalytics, EventsFromManyThreadsArriveAsWholeLines) {
    TestSupport::TempDir dir;
    LocalAnalytics sink(dir.path() + "/analytics.jsonl", [] { return 0.0; });
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&sink, t] {
            for (int i = 0; i < kEach; ++i)
                sink.logEvent("backend", "e" + std::to_string(t), {{"i", std::int64_t{i}}});
        });
    // The threads use the sink by reference and the file is read next, so every logEvent has to be
    // finished first; 4 threads with 200 events each leave 800 lines.
    for (std::thread& thread : threads)
        thread.join();
    const auto lines = readLines(sink.path());  // throws on a torn line
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kEach));
}

TEST(LocalAnalytics, AFailedWriteIsLoggedOnceAndTheCallerGoesOn) {
    TestSupport::TempDir dir;
    LocalAnalytics sink(dir.path() + "/no-such-folder/analytics.jsonl", [] { return 0.0; });
    Engine::LogCapture log;
    for (int i = 0; i < 3; ++i)
        sink.logEvent("backend", "share_clicked", {});
    int errors = 0;
    for (const std::string& line : log.lines())
        errors += line.find("Analytics: cannot write") != std::string::npos ? 1 : 0;
    EXPECT_EQ(errors, 1);
}

TEST(LocalAnalytics, BrokenUtf8InATextIsWrittenReplacedNotDropped) {
    TestSupport::TempDir dir;
    LocalAnalytics sink(dir.path() + "/analytics.jsonl", [] { return 0.0; });
    // The literal is split because a hex escape takes all hex digits that follow, and b would
    // otherwise become part of \xff.
    sink.logEvent("backend", "share_link_received",
                  {{"link", std::string("a\xff"
                                        "b")}});
    const auto lines = readLines(sink.path());
    ASSERT_EQ(lines.size(), 1u);
    // EF BF BD is the UTF-8 form of the replacement character U+FFFD: the single bad byte becomes
    // these three, and the a and b around it survive.
    EXPECT_EQ(lines[0]["parameters"][0]["value"],
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
