/*
 * Runs the HTTP client against a loopback server and checks both ways of using it: send(), which
 * answers through a completion on a dispatcher thread, and post(), which blocks its caller. Most
 * tests script the server's reply, send through sendAndWatch() and collect the response and its
 * thread with await(). Tests of aborting first wait until the server has recorded the request,
 * then stop or destroy the client while the reply is still held back. Their time bounds are
 * shorter than that delay, so waiting for the reply would fail them.
 */
#include "platform/net/Http.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <atomic>
#include <cstdio>
#include <future>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "platform/log/LogCapture.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using NetTest::LoopbackServer;
using testing::HasSubstr;

// What a completion saw, and on which thread.
struct Outcome {
    HttpResponse response;
    std::thread::id thread;
};

// The completion shares ownership of the promise, so it can still deliver after this function has
// returned or the test has given up on the future.
std::future<Outcome> sendAndWatch(Http& http, HttpRequest request) {
    auto promise = std::make_shared<std::promise<Outcome>>();
    auto future = promise->get_future();
    http.send(std::move(request), [promise](HttpResponse response) {
        promise->set_value({std::move(response), std::this_thread::get_id()});
    });
    return future;
}

// A lost completion fails the test after 5 s instead of hanging it. The future is spent by get(),
// so each one can be awaited successfully only once.
Outcome await(std::future<Outcome>& future) {
    if (future.wait_for(5s) != std::future_status::ready) {
        ADD_FAILURE() << "no completion";
        return {};
    }
    return future.get();
}

HttpRequest to(const LoopbackServer& server, std::string method, std::string path, std::string body = {}) {
    HttpRequest request;
    request.method = std::move(method);
    request.base = server.base();
    request.path = std::move(path);
    request.body = std::move(body);
    return request;
}

class HttpTest : public testing::Test {
protected:
    // The server is declared first, so the client is destroyed first and drops its requests while
    // the server still exists.
    LoopbackServer server;
    Http http;
};

TEST_F(HttpTest, RequestsReachTheServerAsSentAndCompleteOnTheDispatcherThread) {
    server.respondAlways({201, "made"});
    HttpRequest post = to(server, "POST", "/savedata/set", R"({"a":1})");
    post.headers = {{"token", "abc"}, {"Content-Type", "application/json"}};
    auto posted = sendAndWatch(http, post);
    auto got = sendAndWatch(http, to(server, "GET", "/policy/status?deviceId=d&time=3"));

    const Outcome first = await(posted);
    const Outcome second = await(got);
    EXPECT_TRUE(first.response.replied());
    EXPECT_EQ(first.response.status, 201);
    EXPECT_EQ(first.response.body, "made");
    EXPECT_NE(first.thread, std::this_thread::get_id());
    EXPECT_EQ(first.thread, second.thread) << "one dispatcher thread";

    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 2u);
    // Both requests are in flight together and may arrive in either order, so they are told apart
    // by method.
    const auto& postSeen = seen[0].method == "POST" ? seen[0] : seen[1];
    const auto& getSeen = seen[0].method == "POST" ? seen[1] : seen[0];
    EXPECT_EQ(postSeen.path, "/savedata/set");
    EXPECT_EQ(postSeen.body, R"({"a":1})");
    EXPECT_EQ(postSeen.header("token"), "abc");
    EXPECT_EQ(postSeen.header("Content-Type"), "application/json");
    // header() gives an empty string for an absent header, so this holds when no Expect header was
    // sent.
    EXPECT_EQ(postSeen.header("Expect"), "");
    EXPECT_EQ(getSeen.method, "GET");
    EXPECT_EQ(getSeen.target, "/policy/status?deviceId=d&time=3");
    EXPECT_EQ(getSeen.body, "");
}

TEST_F(HttpTest, AnErrorStatusIsAReplyWithItsBody) {
    server.respondAlways({503, R"({"status":"down"})"});
    auto future = sendAndWatch(http, to(server, "GET", "/x"));
    const Outcome outcome = await(future);
    EXPECT_TRUE(outcome.response.replied());
    EXPECT_EQ(outcome.response.status, 503);
    EXPECT_EQ(outcome.response.body, R"({"status":"down"})");
}

TEST_F(HttpTest, AnEmptyBaseIsOfflineFailsOnTheDispatcherAndSendsNothing) {
    HttpRequest request = to(server, "POST", "/policy/accept", "{}");
    // The server is running and reachable; only the cleared base makes this request fail, with
    // status left at 0.
    request.base.clear();
    auto future = sendAndWatch(http, request);
    const Outcome outcome = await(future);
    EXPECT_FALSE(outcome.response.replied());
    EXPECT_EQ(outcome.response.error, "offline");
    EXPECT_EQ(outcome.response.status, 0);
    EXPECT_NE(outcome.thread, std::this_thread::get_id()) << "never inside send()";

    EXPECT_EQ(http.post(request).error, "offline");
    // Gives a request sent by mistake time to arrive before the count is checked.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.count(), 0u);
}

TEST_F(HttpTest, TransportFailuresCarryAnErrorText) {
    struct Case {
        const char* name;
        HttpRequest request;
        const char* fragment;
    };
    // The 2000 ms delay outlasts both the 150 ms timeout of the slow request and the 1500 ms bound
    // below, so waiting for the reply cannot pass.
    server.respondAlways({200, "slow", 2000ms});
    HttpRequest slow = to(server, "GET", "/slow");
    slow.timeout = 150ms;
    HttpRequest closedPort;
    {
        // This server is gone at the closing brace, so its port was valid when the request was
        // built but nobody listens there when it is sent.
        LoopbackServer gone;
        closedPort = to(gone, "GET", "/");
    }
    HttpRequest otherScheme = to(server, "GET", "/");
    otherScheme.base = "file:///etc";
    HttpRequest noHost = to(server, "GET", "/");
    noHost.base = "http://nonexistent.invalid";
    const Case cases[] = {
        {"time-out", slow, "timed out"},
        {"closed port", closedPort, ""},
        {"only http and https", otherScheme, ""},
        {"unknown host", noHost, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto started = std::chrono::steady_clock::now();
        auto future = sendAndWatch(http, c.request);
        const Outcome outcome = await(future);
        EXPECT_FALSE(outcome.response.replied());
        // An empty fragment matches any text, so the next check is what demands a message in those
        // cases.
        EXPECT_THAT(outcome.response.error, HasSubstr(c.fragment));
        EXPECT_FALSE(outcome.response.error.empty());
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
    }
}

TEST(HttpLimits, AReplyLongerThanTheLimitFails) {
    LoopbackServer server;
    server.respondAlways({200, std::string(4096, 'x')});
    // The body of 4096 bytes exceeds the limit of 1000 set here. The part already received must
    // not be handed over as if it were the reply.
    Http http({30000ms, 1000});
    auto future = sendAndWatch(http, to(server, "GET", "/big"));
    const Outcome outcome = await(future);
    EXPECT_EQ(outcome.response.error, "reply too large");
    EXPECT_TRUE(outcome.response.body.empty());
}

TEST_F(HttpTest, ManyRequestsInFlightEachCompleteOnce) {
    // Each reply echoes its own path without the slash, so "/7" answers "7" and a reply delivered
    // to the wrong completion shows up as a mismatch. The 20 ms delay helps the requests overlap.
    server.respond([](const LoopbackServer::Seen& seen) {
        return LoopbackServer::Reply{200, seen.path.substr(1), 20ms};
    });
    constexpr int count = 24;
    std::vector<std::future<Outcome>> futures;
    for (int i = 0; i < count; ++i)
        futures.push_back(sendAndWatch(http, to(server, "GET", "/" + std::to_string(i))));
    // Awaiting in sending order is fine even if replies finish in another order, as each future
    // keeps its own result.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(await(futures[i]).response.body, std::to_string(i));
}

TEST_F(HttpTest, AThrowingCompletionIsLoggedAndTheDispatcherGoesOn) {
    LogCapture log;
    server.respondAlways({200, "ok"});
    // This completion has no promise to fulfil, so the test polls the log for its trace, for at
    // most 3 s. The later request to /b shows that the dispatcher thread survived the exception.
    http.send(to(server, "GET", "/a"), [](HttpResponse) { throw std::runtime_error("boom"); });
    const auto limit = std::chrono::steady_clock::now() + 3s;
    while (!log.contains("error: http completion failed: boom") && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(log.contains("error: http completion failed: boom"));
    auto future = sendAndWatch(http, to(server, "GET", "/b"));
    EXPECT_EQ(await(future).response.body, "ok");
}

TEST_F(HttpTest, ACompletionMaySendAgain) {
    server.respondAlways({200, "ok"});
    auto promise = std::make_shared<std::promise<Outcome>>();
    auto future = promise->get_future();
    // The inner send() runs on the dispatcher thread, inside a completion. A client that held a
    // lock over its completions, and needed it again in send(), would hang here.
    http.send(to(server, "GET", "/first"), [this, promise](HttpResponse) {
        http.send(to(server, "GET", "/second"), [promise](HttpResponse response) {
            promise->set_value({std::move(response), std::this_thread::get_id()});
        });
    });
    EXPECT_EQ(await(future).response.body, "ok");
    EXPECT_EQ(server.count(), 2u);
}

TEST(HttpShutdown, DestroyingTheClientAbortsRequestsInFlightWithoutCompletions) {
    LoopbackServer server;
    server.respondAlways({200, "late", 3000ms});
    // Declared outside the client's scope because the completions hold a reference to it; it must
    // outlive any that could still run.
    std::atomic<int> completions = 0;
    const auto started = std::chrono::steady_clock::now();
    {
        Http http;
        for (int i = 0; i < 3; ++i)
            http.send(to(server, "GET", "/slow"), [&](HttpResponse) { ++completions; });
        // Without this wait the client could be destroyed before its requests got out, and
        // aborting them in flight would go untested.
        ASSERT_TRUE(server.waitFor(3));
    }
    // The clock started before the sends, so sending, arrival and destruction together must stay
    // well under the 3000 ms delay.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
    EXPECT_EQ(completions.load(), 0);
}

TEST_F(HttpTest, TheBlockingPostReturnsTheReplyOnTheCallingThread) {
    server.respondAlways({200, "reply text"});
    // The request asks for GET, yet the server must see POST with the body intact.
    HttpRequest request = to(server, "GET", "/policy/accept", "{}");  // forced to POST
    const HttpResponse response = http.post(request);
    EXPECT_TRUE(response.replied());
    EXPECT_EQ(response.body, "reply text");
    ASSERT_EQ(server.count(), 1u);
    EXPECT_EQ(server.seen()[0].method, "POST");
    EXPECT_EQ(server.seen()[0].body, "{}");
}

TEST_F(HttpTest, TheBlockingPostGivesUpWhenItsStopIsRequested) {
    server.respondAlways({200, "late", 3000ms});
    std::stop_source stop;
    // post() blocks its caller, so it runs on a thread of its own and leaves this one free to
    // request the stop.
    auto result = std::async(std::launch::async,
                             [&] { return http.post(to(server, "POST", "/slow"), stop.get_token()); });
    // The stop must come while the reply is pending; requested earlier, it would not show that a
    // waiting post is released.
    ASSERT_TRUE(server.waitFor(1));
    const auto asked = std::chrono::steady_clock::now();
    stop.request_stop();
    ASSERT_EQ(result.wait_for(2s), std::future_status::ready);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1500ms);
    EXPECT_EQ(result.get().error, "aborted");
}

TEST(HttpShutdown, DestroyingTheClientReleasesABlockingPost) {
    LoopbackServer server;
    server.respondAlways({200, "late", 3000ms});
    // Kept outside the scope below: a future from std::async waits for its task when destroyed.
    // Declared after the client inside, it would wait out the post before the client's destructor
    // could abort it.
    std::future<HttpResponse> result;
    std::chrono::steady_clock::time_point destroyed;
    {
        Http http;
        result = std::async(std::launch::async, [&] { return http.post(to(server, "POST", "/slow")); });
        ASSERT_TRUE(server.waitFor(1));
        // Taken as the last step before the client's destructor runs, so the bound below covers
        // the destruction itself.
        destroyed = std::chrono::steady_clock::now();
    }
    // The post's own thread still has to hand its answer back, so allow it a moment - far less than
    // the reply's 3 s.
    ASSERT_EQ(result.wait_for(2s), std::future_status::ready);
    EXPECT_LT(std::chrono::steady_clock::now() - destroyed, 1500ms) << "the post waited for its reply";
    EXPECT_EQ(result.get().error, "aborted");
}

// ---- TLS ------------------------------------------------------------------------------------------

// A self-signed certificate for 127.0.0.1, written as PEM files.
struct SelfSigned {
    std::string certPath;
    std::string keyPath;

    // Makes a fresh P-256 key and a certificate valid for one hour, then writes both into the
    // given folder. The folder must outlive the use of the paths.
    explicit SelfSigned(const TestSupport::TempDir& dir)
        : certPath(dir.file("cert.pem")), keyPath(dir.file("key.pem")) {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        // The certificate takes its own reference to the key, which is why both are freed
        // separately at the end.
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equal to subject is what makes it self-signed. All fields must be set before
        // X509_sign, because the signature covers them.
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
        FILE* certFile = std::fopen(certPath.c_str(), "w");
        PEM_write_X509(certFile, cert);
        std::fclose(certFile);
        FILE* keyFile = std::fopen(keyPath.c_str(), "w");
        PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(keyFile);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TEST(HttpTls, AnUntrustedCertificateFailsTheRequest) {
    const TestSupport::TempDir dir;
    const SelfSigned certificate(dir);
    httplib::SSLServer tls(certificate.certPath.c_str(), certificate.keyPath.c_str());
    ASSERT_TRUE(tls.is_valid());
    // The wrapper keeps only a pointer to tls. Being declared later, it is destroyed first, and so
    // stops and joins its thread before tls goes away.
    LoopbackServer server(&tls);
    server.respondAlways({200, "secret"});
    Http http;

    HttpRequest request;
    request.base = server.base("https");
    request.path = "/";
    auto future = sendAndWatch(http, request);
    const Outcome outcome = await(future);
    EXPECT_FALSE(outcome.response.replied());
    EXPECT_THAT(outcome.response.error, HasSubstr("certificate"));
    EXPECT_EQ(outcome.response.body, "");
    // The blocking call must withhold the body as well, not just the completion path.
    EXPECT_EQ(http.post(request).body, "");
}

}  // namespace
}  // namespace Engine
