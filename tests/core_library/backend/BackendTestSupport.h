/*
 * Supplies the shared set-up for tests that run a backend client against a loopback server. A test
 * calls make(), which builds a controller from context() and attaches the recording analytics;
 * requests then go to the local server, while files land in a temporary folder. Calls and
 * RecordingAnalytics are the places where results are gathered for checking, and both lock because
 * entries may arrive from other threads. The constants tie the pieces together: clock, device
 * identifier and key must keep their values for the precomputed token to match.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core_library/backend/BackendController.h"
#include "core_library/backend/IAnalyticsEvents.h"
#include "core_library/backend/IBackendGameData.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/log/LogCapture.h"
#include "platform/net/Http.h"
#include "platform/time/Clock.h"
#include "services/consent/PolicyRepositories.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace BackendTest {

using namespace std::chrono_literals;

inline constexpr double NOW = 1'767'225'600.0;  // 2026-01-01 00:00 UTC
inline constexpr const char* KEY = "k3y-Secret";
// md5("dev-1" "1767225600" "k3y-Secret" "vk"), worked out by hand with an independent MD5 tool.
inline constexpr const char* POLICY_TOKEN = "27ae59598d02c3075a1926d12a2b6a76";

// A file that can't be opened reads as an empty string, so a missing file and an empty one look
// the same to the caller.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
    // Replaces any earlier contents. The temporary stream closes at the end of the statement, so a
    // read on the next line sees the whole text.
    std::ofstream(path) << text;
}

inline std::string userReply(long long id, bool acceptedLastPolicy = true) {
    return R"({"status":"OK","data":{"id":)" + std::to_string(id) +
           R"(,"deviceId":"dev-1","idfa":0,"platform":2,"time":1,"acceptedLastPolicy":)" +
           (acceptedLastPolicy ? "true" : "false") +
           R"(,"lastPolicy":{"status":"accept","time":1}},"errorDto":[]})";
}

// Counts calls made on any thread and lets the test wait for them.
class Calls {
public:
    // Text left out is stored as nullopt, which keeps a call without text distinct from one with
    // an empty string.
    void add(std::optional<std::string> text = std::nullopt) {
        std::lock_guard lock(mutex_);
        texts_.push_back(std::move(text));
        changed_.notify_all();
    }
    bool waitFor(std::size_t n, std::chrono::milliseconds limit = 3000ms) {
        std::unique_lock lock(mutex_);
        // The predicate looks at the running total, so calls made before the wait began count too,
        // and n is a total since construction, not a number of further calls.
        return changed_.wait_for(lock, limit, [&] { return texts_.size() >= n; });
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return texts_.size();
    }
    std::vector<std::optional<std::string>> texts() const {
        std::lock_guard lock(mutex_);
        return texts_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::optional<std::string>> texts_;
};

class RecordingAnalytics : public com::tamblix::backend::IAnalyticsEvents {
public:
    void LogEvent(const std::string& name) override {
        std::lock_guard lock(mutex_);
        events_.push_back(name);
    }
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

class FixedGameData : public com::tamblix::backend::IBackendGameData {
public:
    std::string socialUserId() const override { return "fb-7"; }
    std::string appleId() const override { return "apple-9"; }
    // Lies 100.5 seconds ahead of the fixture's clock, 1767225700.5 against 1767225600, so a test
    // can tell which of the two times was used.
    double secondsSince1970() const override { return NOW + 100.5; }
};

// A backend client against a loopback server, with the real consent record in a temporary folder and
// short time-outs and retry pauses.
class Fixture : public testing::Test {
protected:
    using BackendController = com::tamblix::backend::BackendController;

    // Members are destroyed in reverse order. The folder must precede policy, which is built from
    // its path, and backend stays last so that it goes before the http, device and clock objects
    // it was given pointers to.
    TestSupport::TempDir dir;
    NetTest::LoopbackServer server;
    Engine::Http http;
    Engine::HeadlessDevice device;
    Engine::FakeClock clock{NOW};
    std::shared_ptr<Controllers::PolicyRepositories> policy =
        std::make_shared<Controllers::PolicyRepositories>(dir.path());
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    Engine::LogCapture log;
    std::unique_ptr<BackendController> backend;

    Fixture() {
        device.setDeviceUniqueIdentifier("dev-1");
        device.setAppVersion("1.2.3");
    }

    BackendController::Context context() {
        BackendController::Context c;
        c.http = &http;
        c.device = &device;
        c.dataPath = dir.path();
        c.server = {server.base(), KEY};
        // Both services share one loopback server but have different keys, so the token of a
        // request shows which settings signed it.
        c.consentServer = {server.base(), "s4lt-11char"};
        c.siteUrl = "https://site.example";
        c.policy = policy;
        c.clock = &clock;
        c.timeouts = {300ms, 900ms};
        c.retry = {60ms, 240ms};
        return c;
    }

    BackendController& make(std::optional<BackendController::Context> c = std::nullopt) {
        // A second call builds the new controller before the old one is destroyed, and references
        // returned earlier then dangle.
        backend = std::make_unique<BackendController>(c ? std::move(*c) : context());
        backend->setAnalytics(analytics);
        return *backend;
    }

    std::string userFile() const { return dir.file("user"); }
    std::string policyFile() const { return dir.file("policy.json"); }
};

}  // namespace BackendTest
