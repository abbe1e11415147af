/*
 * Checks the client that posts a player's policy decision, first directly and then through its
 * engine component. The direct tests use a client aimed at the fixture's loopback server and
 * compare what the server saw with a fixed body and token. The asynchronous tests make the server
 * reply slowly and measure elapsed time, so a call that waited for the reply would exceed its
 * limit.
 */
#include "core_library/gdpk/GDPK.h"

#include <future>
#include <thread>

#include "core_library/gdpk/GDPKComponent.h"
#include "platform/core/GameObject.h"
#include "tests/core_library/backend/BackendTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace BackendTest {
namespace {

using com::tamblix::gdpk::GDPK;
using com::tamblix::gdpk::GDPKComponent;
using testing::HasSubstr;

// The time is 0 and the version is empty although the fixture's device has version 1.2.3, so the
// body does not depend on either.
constexpr const char* GDPK_BODY =
    R"({"deviceId":"dev-1","platform":1,"time":0,"idfa":"","idfaError":"","appVersion":""})";
// md5("dev-1" "0" "s4lt-11char"), worked out by hand.
constexpr const char* GDPK_TOKEN = "185b913a76c5aaf5920245e1cba86217";

class GDPKTest : public Fixture {
protected:
    GDPK gdpk{http, device, server.base(), "s4lt-11char"};
};

TEST_F(GDPKTest, SendPostsTheDecisionWithTheSaltedTokenAndLogsTheReply) {
    server.respondAlways({200, R"({"status":"OK"})"});
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        // Requests accumulate over both passes, so the count before sending is the index of the
        // request about to arrive.
        const std::size_t before = server.count();
        const auto response = gdpk.send(accept);
        EXPECT_TRUE(response.replied());
        const auto seen = server.seen().at(before);
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.path, accept ? "/policy/accept" : "/policy/reject");
        EXPECT_EQ(seen.body, GDPK_BODY);
        EXPECT_EQ(seen.header("token"), GDPK_TOKEN) << "the same for both decisions, with no time in it";
        EXPECT_THAT(seen.header("Content-Type"), HasSubstr("application/json"));
    }
    EXPECT_TRUE(log.contains(R"(info: {"status":"OK"})"));
}

TEST_F(GDPKTest, FailuresAreLoggedNotThrown) {
    // An empty base address makes the send fail before any request reaches the server, and the
    // failure comes back in the response's error.
    GDPK offline(http, device, "", "s4lt-11char");
    EXPECT_EQ(offline.send(true).error, "offline");
    EXPECT_TRUE(log.contains("error: GDPK send failed: offline"));
    EXPECT_EQ(server.count(), 0u);
}

TEST_F(GDPKTest, SendAsyncReturnsAtOnceAndReportsFromItsOwnThread) {
    server.respondAlways({200, "ok", 300ms});
    std::promise<std::thread::id> reported;
    const auto started = std::chrono::steady_clock::now();
    gdpk.sendAsync(true, [&](Engine::HttpResponse response) {
        EXPECT_EQ(response.body, "ok");
        reported.set_value(std::this_thread::get_id());
    });
    // The reply takes 300 ms, so returning in under 100 ms shows that the caller did not wait for
    // it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 100ms);
    auto thread = reported.get_future();
    // The bounded wait turns a lost callback into a failure after three seconds instead of a hang
    // in get().
    ASSERT_EQ(thread.wait_for(3s), std::future_status::ready);
    EXPECT_NE(thread.get(), std::this_thread::get_id());
}

TEST_F(GDPKTest, DestroyingTheClientAbortsASendInProgress) {
    server.respondAlways({200, "late", 3000ms});
    auto client = std::make_unique<GDPK>(http, device, server.base(), "k");
    client->sendAsync(true);
    // Waits until the request has reached the server; otherwise the client could be destroyed
    // before there was a send to abort.
    ASSERT_TRUE(server.waitFor(1));
    const auto started = std::chrono::steady_clock::now();
    client.reset();
    // Waiting for the reply would take about 3000 ms, so finishing within half of that shows the
    // send was cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
}

TEST_F(GDPKTest, TheComponentSendsTheAcceptanceWithoutHoldingUpTheFrame) {
    server.respondAlways({200, "ok", 300ms});
    TestSupport::TestRuntime engine;
    // The controller is installed before the component exists. The token checked below matches the
    // key in consentServer, not the one in server.
    BackendController::Install(context());
    auto& object = engine.runtime().createObject("GDPK");
    object.AddComponent<GDPKComponent>();
    const auto started = std::chrono::steady_clock::now();
    engine.frames(2);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 200ms);
    ASSERT_TRUE(server.waitFor(1));
    EXPECT_EQ(server.seen()[0].path, "/policy/accept");
    EXPECT_EQ(server.seen()[0].header("token"), GDPK_TOKEN);
    engine.runtime().destroyImmediate(object);
    // The installed controller is shared beyond this test and holds pointers into this fixture, so
    // it must be removed before the fixture goes away.
    BackendController::Uninstall();
}

}  // namespace
}  // namespace BackendTest
