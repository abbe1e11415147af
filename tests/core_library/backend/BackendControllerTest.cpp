/*
 * Drives the backend client against a loopback HTTP server and checks what it sends, stores, logs
 * and reports back. A consent request is built from the device and the clock, signed with a token
 * header, and its reply updates the user id file and the consent record before the callback runs.
 * Failed consent requests repeat with growing pauses, so the tests wait for counts first and then
 * stay idle for a while to prove that nothing more comes. The fixture owns the client through
 * backend, and resetting that ends the client's work in mid-flight.
 */
#include "core_library/backend/BackendController.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "core_library/backend/BackendConfig.h"
#include "platform/config/Settings.h"
#include "tests/core_library/backend/BackendTestSupport.h"

namespace BackendTest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Reply = NetTest::LoopbackServer::Reply;
using Seen = NetTest::LoopbackServer::Seen;

// Compared as a whole string, so the order of the fields and the empty idfa entries matter as much
// as the values.
constexpr const char* POLICY_BODY =
    R"({"deviceId":"dev-1","platform":2,"time":1767225600,"idfa":"","idfaError":"","appVersion":"1.2.3"})";

class BackendControllerTest : public Fixture {
protected:
    Calls calls;
    // The callback counts into the fixture, so the tests can wait for a given number of calls made
    // while requests are still running.
    BackendController::OnUserIdReceived counted() {
        return [this] { calls.add(); };
    }
};

// ---- the consent requests --------------------------------------------------------------------------

TEST_F(BackendControllerTest, AcceptPostsTheSignedPolicyAndConfirmsTheRecord) {
    server.respondAlways({200, userReply(5)});
    // Marks the policy as accepted but not yet confirmed by the server, which is the state that
    // makes startLoader choose the accept request.
    policy->accepting();
    auto& client = make();
    client.startLoader(counted());
    ASSERT_TRUE(calls.waitFor(1));

    ASSERT_EQ(server.count(), 1u);
    const Seen seen = server.seen()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/policy/accept");
    EXPECT_EQ(seen.body, POLICY_BODY);
    EXPECT_EQ(seen.header("token"), POLICY_TOKEN);
    EXPECT_THAT(seen.header("Content-Type"), HasSubstr("application/json"));

    EXPECT_EQ(client.UserId(), 5);
    EXPECT_EQ(readFile(userFile()), "BQAAAAAAAAA=");
    // The server's answer closes the acceptance: accepting and needRequest are both false, so the
    // next start has no reason to post it again.
    EXPECT_EQ(readFile(policyFile()), R"({"accept":true,"needRequest":false,"accepting":false})");
    EXPECT_THAT(analytics->events(), ElementsAre("policy_signed"));
    EXPECT_TRUE(log.contains("info: 5"));
}

TEST_F(BackendControllerTest, RejectPostsAndMarksTheRecordRefused) {
    server.respondAlways({200, userReply(8)});
    auto& client = make();
    client.rejectPrivacy(counted());
    ASSERT_TRUE(calls.waitFor(1));
    const Seen seen = server.seen()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/policy/reject");
    EXPECT_EQ(seen.body, POLICY_BODY);
    EXPECT_EQ(seen.header("token"), POLICY_TOKEN);
    EXPECT_EQ(client.UserId(), 8);
    // A refusal is stored with needRequest still true, so the question remains open even though
    // the server has answered.
    EXPECT_EQ(readFile(policyFile()), R"({"accept":false,"needRequest":true,"accepting":false})");
    EXPECT_TRUE(analytics->events().empty());
}

TEST_F(BackendControllerTest, StatusIsAGetWithTheQueryAndANotAcceptedAnswerAsksAgain) {
    server.respondAlways({200, userReply(9, false)});
    policy->accepting();
    // Accepting and then confirming brings the record to its settled state, in which startLoader
    // only asks for the status. The server's answer then reopens the question: needRequest becomes
    // true while accept keeps its earlier value.
    policy->acceptConfirmed();
    ASSERT_FALSE(policy->needRequest());
    auto& client = make();
    client.startLoader(counted());
    ASSERT_TRUE(calls.waitFor(1));
    const Seen seen = server.seen()[0];
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.target, "/policy/status?deviceId=dev-1&idfa=&time=1767225600");
    EXPECT_EQ(seen.header("token"), POLICY_TOKEN);
    EXPECT_TRUE(policy->needRequest());
    EXPECT_EQ(readFile(policyFile()), R"({"accept":true,"needRequest":true,"accepting":false})");
}

TEST_F(BackendControllerTest, TheStartUpRequestFollowsTheConsentRecord) {
    server.respondAlways({200, userReply(1)});
    // Each state of the record leads to one request: fresh to reject, accepted but unconfirmed to
    // accept, confirmed to status.
    const struct {
        const char* name;
        void (*prepare)(Controllers::PolicyRepositories&);
        const char* path;
    } cases[] = {
        {"fresh record", [](Controllers::PolicyRepositories&) {}, "/policy/reject"},
        {"accepted, unconfirmed", [](Controllers::PolicyRepositories& p) { p.accepting(); },
         "/policy/accept"},
        {"accepted and confirmed",
         [](Controllers::PolicyRepositories& p) {
             p.accepting();
             p.acceptConfirmed();
         },
         "/policy/status"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record outlives its object on disk, so the file is removed and the repository
        // rebuilt; otherwise one case's acceptance would carry over into the next.
        std::filesystem::remove(policyFile());
        policy = std::make_shared<Controllers::PolicyRepositories>(dir.path());
        c.prepare(*policy);
        // The server keeps the requests of the earlier cases, so this count is also the index of
        // the next one to arrive.
        const std::size_t before = server.count();
        make().startLoader(nullptr);
        ASSERT_TRUE(server.waitFor(before + 1));
        EXPECT_EQ(server.seen()[before].path, c.path);
        // Dropping the client keeps its later activity from being counted in the next case.
        backend.reset();
    }
}

TEST_F(BackendControllerTest, WithAStoredIdTheCallbackRunsAtOnceAndNotAgainAfterTheReply) {
    // The same text that the client writes for id 5, so the client starts out already knowing its
    // user.
    writeFile(userFile(), "BQAAAAAAAAA=");
    server.respondAlways({200, userReply(5), 100ms});
    auto& client = make();
    client.startLoader(counted());
    EXPECT_EQ(calls.count(), 1u) << "before any network activity";
    ASSERT_TRUE(server.waitFor(1)) << "the request is still sent";
    // Outlasts the reply's 100 ms delay, so a second call made on its arrival would have been
    // counted by now.
    std::this_thread::sleep_for(250ms);
    EXPECT_EQ(calls.count(), 1u);
}

TEST_F(BackendControllerTest, IdentifiersAreEncodedInTheQueryAndSignedAsTheyAre) {
    // Covers a space, the query's own separators, a slash and a character of two bytes. In the
    // query the space must become %20 and each byte of the last character its own escape, while
    // the token is computed from the unescaped text.
    device.setDeviceUniqueIdentifier("a b&c=d/\xC3\xA9");
    server.respondAlways({200, userReply(3)});
    auto& client = make();
    client.startLoader(nullptr);
    client.historyPrivacy(counted());
    ASSERT_TRUE(calls.waitFor(1));
    Seen seen;
    // On a fresh record startLoader sends a reject request of its own, so the status request has
    // to be picked out by its path.
    for (const auto& s : server.seen())
        if (s.path == "/policy/status") seen = s;
    EXPECT_EQ(seen.target, "/policy/status?deviceId=a%20b%26c%3Dd%2F%C3%A9&idfa=&time=1767225600");
    EXPECT_EQ(seen.param("deviceId"), "a b&c=d/\xC3\xA9");
    EXPECT_EQ(seen.header("token"), "0178e922d96a0ee1419b041654631d2d");  // md5 of the raw text
}

TEST_F(BackendControllerTest, TheAdvertisingIdentifierJoinsTheRequestsOnceThePlatformAnswered) {
    device.setAdvertisingAnswer(Engine::HeadlessDevice::AdvertisingAnswer{"ad-1", true, ""});
    server.respondAlways({200, userReply(3)});
    auto& client = make();
    // Reading the identifier is what starts the platform request, and it returns an empty string
    // until the answer comes. The test delivers that answer itself on the next line, so a request
    // made afterwards carries ad-1.
    EXPECT_EQ(client.advertisingInfo().Id(), "") << "the first read asks and finds nothing";
    EXPECT_EQ(device.answerAdvertisingRequests(), 1);
    client.startLoader(counted());
    ASSERT_TRUE(calls.waitFor(1));
    EXPECT_THAT(server.seen()[0].body, HasSubstr(R"("idfa":"ad-1")"));

    Engine::HeadlessDevice untracked;
    untracked.setAdvertisingAnswer(Engine::HeadlessDevice::AdvertisingAnswer{"ad-2", false, ""});
    com::tamblix::backend::AdvertisingInfo info(untracked);
    // This first read only starts the request; the answer below can be delivered only because it
    // was made. The empty result afterwards has to be read together with RequestCompleted, since
    // an unanswered request looks the same.
    info.Id();
    untracked.answerAdvertisingRequests();
    EXPECT_EQ(info.Id(), "") << "tracking disabled clears the identifier";
    EXPECT_TRUE(info.RequestCompleted());
}

// ---- retries ---------------------------------------------------------------------------------------

TEST_F(BackendControllerTest, AFailedConsentRequestIsRetriedWithAGrowingPauseAndCallsBackEachTime) {
    std::atomic<int> attempts = 0;
    server.respond([&](const Seen&) {
        // Moves the clock by 10 for each request, so attempt i must carry the starting time plus
        // 10 * i. A retry that sent the first record again would repeat its time and fail the
        // check below.
        clock.advance(10);
        // Three different failures in turn: an HTTP error, a 200 whose body is not JSON, and a 200
        // whose envelope reports an error. All of them must lead to another attempt, so a 200
        // alone does not count as success.
        switch (++attempts) {
            case 1:
                return Reply{500, ""};
            case 2:
                return Reply{200, "not json"};
            case 3:
                return Reply{200, R"({"status":"error","errorDto":[{"code":"X"}]})"};
            default:
                return Reply{200, userReply(11, true)};
        }
    });
    auto& client = make();
    client.historyPrivacy(counted());
    ASSERT_TRUE(calls.waitFor(4));
    // Leaves time for an unwanted fifth attempt to show itself.
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(calls.count(), 4u) << "once after every attempt, and no retry after the success";
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].path, "/policy/status");
        EXPECT_EQ(seen[i].param("time"), std::to_string(1767225600 + 10 * i))
            << "a new record for every attempt";
    }
    EXPECT_EQ(client.UserId(), 11);
    EXPECT_FALSE(policy->policyModel().needRequest);
}

TEST_F(BackendControllerTest, RetryPausesDoubleUpToTheCap) {
    server.respondAlways({500, ""});
    auto c = context();
    // The first pause is 50 ms and the cap 100 ms, so the cap is reached after a single doubling.
    c.retry = {50ms, 100ms};
    auto& client = make(c);
    const auto started = std::chrono::steady_clock::now();
    client.rejectPrivacy(nullptr);
    // Six requests have five pauses between them, 50 + 4 * 100 = 450 ms, which gives the lower
    // bound.
    ASSERT_TRUE(server.waitFor(6, 3000ms));
    const auto elapsed = std::chrono::steady_clock::now() - started;
    // Pauses 50, 100, 100, 100, 100 ms: without the cap they would add up to 1550 ms.
    EXPECT_GE(elapsed, 450ms);
    // Allows 750 ms for the requests themselves and still fails if the pauses went on doubling.
    EXPECT_LT(elapsed, 1200ms);
}

TEST_F(BackendControllerTest, ANewConsentRequestReplacesThePendingRetry) {
    server.respond([](const Seen& seen) {
        // Only the status request fails, so a retry that survived the acceptance would show up as
        // a second status request.
        return seen.path == "/policy/status" ? Reply{500, ""} : Reply{200, userReply(4)};
    });
    auto& client = make();
    client.historyPrivacy(counted());
    ASSERT_TRUE(calls.waitFor(1));
    client.acceptPrivacy(counted());
    ASSERT_TRUE(calls.waitFor(2));
    // Gives the replaced retry time to fire if it were still scheduled.
    std::this_thread::sleep_for(400ms);
    std::size_t statusRequests = 0;
    for (const auto& s : server.seen())
        statusRequests += s.path == "/policy/status";
    EXPECT_EQ(statusRequests, 1u) << "one chain at a time";
    EXPECT_EQ(calls.count(), 2u);
}

TEST_F(BackendControllerTest, DestroyingTheClientStopsItsRetries) {
    server.respondAlways({500, ""});
    make().historyPrivacy(counted());
    ASSERT_TRUE(server.waitFor(2));
    backend.reset();
    // Lets a request that was already on its way reach the server before the count is taken;
    // otherwise it would look like a retry made after the client was gone.
    std::this_thread::sleep_for(50ms);
    const std::size_t after = server.count();
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(server.count(), after);
}

TEST_F(BackendControllerTest, RepliesArrivingAfterTheClientIsGoneAreDropped) {
    server.respondAlways({200, userReply(6), 200ms});
    make().acceptPrivacy(counted());
    // Waiting for the arrival makes sure that the client is destroyed between request and reply,
    // which comes 200 ms later. Neither the callback nor the id file may follow from that reply.
    ASSERT_TRUE(server.waitFor(1));
    backend.reset();
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(calls.count(), 0u);
    EXPECT_FALSE(std::filesystem::exists(userFile()));
}

// ---- time-outs -------------------------------------------------------------------------------------

TEST_F(BackendControllerTest, OnlyTheAcceptanceWaitsForTheLongTimeOut) {
    server.respondAlways({200, userReply(2), 500ms});  // beyond the standard 300 ms, within 900 ms
    auto c = context();
    // A pause of 5 s keeps the refusal's retry out of the test, so the second callback can only
    // come from the acceptance.
    c.retry = {5000ms, 5000ms};
    auto& client = make(c);
    client.rejectPrivacy(counted());
    ASSERT_TRUE(calls.waitFor(1));
    // A timed-out attempt still calls back but leaves the id at 0, so a callback alone does not
    // mean that an answer was received.
    EXPECT_EQ(client.UserId(), 0) << "the refusal timed out";
    client.acceptPrivacy(counted());
    ASSERT_TRUE(calls.waitFor(2));
    EXPECT_EQ(client.UserId(), 2);
}

// ---- the saved record ------------------------------------------------------------------------------

TEST_F(BackendControllerTest, SaveDataPostsTheRecordWithTheGamesIdsAndPassesOnTheReplysData) {
    server.respondAlways({200, R"({"status":"OK","data":"stored","errorDto":[]})"});
    auto& client = make();
    // The fbId and appleId entries of the posted body come from this object, so it has to be set
    // before saveData.
    client.setGameData(std::make_shared<FixedGameData>());
    client.saveData(R"({"coins":1})",
                    [this](std::optional<std::string> text) { calls.add(std::move(text)); });
    ASSERT_TRUE(calls.waitFor(1));
    EXPECT_EQ(calls.texts()[0], "stored");
    const Seen seen = server.seen()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/savedata/set");
    // The saved text travels as a JSON string with its quotes escaped, not as a nested object. The
    // time is not the one in the consent bodies, although this test never moves the clock.
    EXPECT_EQ(seen.body,
              R"({"stateVersion":1,"appVersion":"1.2.3","deviceId":"dev-1","idfa":"","time":1767225700,)"
              R"("fbId":"fb-7","appleId":"apple-9","data":"{\"coins\":1}"})");
    EXPECT_EQ(seen.header("token"), "efd6ac2253ba3a8e792cca7381480d72");
    EXPECT_TRUE(log.contains("info: saveData responseDto + stored"));
}

TEST_F(BackendControllerTest, SaveDataCallsBackWithNothingWhenTheReplyHasNoData) {
    // A reply without data, an HTTP error, a body that is not JSON and data that is not a string
    // all end the same way: one callback carrying nullopt.
    for (const Reply& reply : {Reply{200, R"({"status":"OK"})"}, Reply{500, ""}, Reply{200, "<html>"},
                               Reply{200, R"({"data":42})"}}) {
        SCOPED_TRACE(reply.body);
        server.respondAlways(reply);
        // Fresh for each reply and captured by reference, so the loop waits for the callback
        // before it lets this go.
        Calls saved;
        make().saveData("{}", [&](std::optional<std::string> text) { saved.add(std::move(text)); });
        ASSERT_TRUE(saved.waitFor(1));
        EXPECT_EQ(saved.texts()[0], std::nullopt);
    }
}

TEST_F(BackendControllerTest, LoadDataSendsNothingWithoutAUserId) {
    auto& client = make();
    // Without an id the refusal is told by the return value alone. The callback is not run, not
    // even with nullopt, so a caller that waits for it must look at the result first.
    EXPECT_FALSE(client.loadData([this](std::optional<std::string>) { calls.add(); }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.count(), 0u);
    EXPECT_EQ(calls.count(), 0u);
}

TEST_F(BackendControllerTest, LoadDataMapsEachKindOfReply) {
    const std::string saved = R"({"id":"1","data":"{\"coins\":3}","serverTime":"t"})";
    // The expected text separates three outcomes: nullopt for a failed load, an empty string for a
    // record saved empty, and {} for a user with no record. The last needs a data payload as well
    // as the not-found code in first place among the errors. The envelope outranks the HTTP
    // status, so a 500 with a proper payload still loads. The slow case answers after 600 ms,
    // beyond the standard time-out.
    const struct {
        const char* name;
        Reply reply;
        std::optional<std::string> text;
    } cases[] = {
        {"found", {200, R"({"status":"OK","data":)" + saved + "}"}, R"({"coins":3})"},
        {"found but empty", {200, R"({"data":{"data":""}})"}, ""},
        {"not found first", {200, R"({"data":{},"errorDto":[{"code":"SAVE_DATA_NOT_FOUND"}]})"}, "{}"},
        {"not found second",
         {200, R"({"data":{},"errorDto":[{"code":"OTHER"},{"code":"SAVE_DATA_NOT_FOUND"}]})"},
         std::nullopt},
        {"no payload",
         {200, R"({"status":"error","errorDto":[{"code":"SAVE_DATA_NOT_FOUND"}]})"},
         std::nullopt},
        {"error status with an envelope", {500, R"({"data":)" + saved + "}"}, R"({"coins":3})"},
        {"error status, no body", {502, ""}, std::nullopt},
        {"garbage", {200, "\x01\xff{{"}, std::nullopt},
        {"deep nesting", {200, std::string(5000, '[')}, std::nullopt},
        {"payload of the wrong shape", {200, R"({"data":"text"})"}, std::nullopt},
        {"slow", {200, R"({"data":)" + saved + "}", 600ms}, std::nullopt},
    };
    // The known id is what lets loadData send anything, and it ends the request path checked
    // below.
    writeFile(userFile(), "KgAAAAAAAAA=");  // 42
    auto& client = make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.respondAlways(c.reply);
        Calls loaded;
        const std::size_t before = server.count();
        ASSERT_TRUE(client.loadData([&](std::optional<std::string> text) { loaded.add(std::move(text)); }));
        ASSERT_TRUE(loaded.waitFor(1));
        // A short wait to catch a second callback for the same load.
        std::this_thread::sleep_for(5ms);
        EXPECT_EQ(loaded.count(), 1u);
        EXPECT_EQ(loaded.texts()[0], c.text);
        const Seen seen = server.seen()[before];
        EXPECT_EQ(seen.method, "GET");
        EXPECT_EQ(seen.target, "/savedata/getByUserId/42");
        EXPECT_EQ(seen.header("token"), "7dbdc73e71a8f2160baadb9344af2272");
    }
}

TEST_F(BackendControllerTest, ACallbackThatThrowsIsNotCalledAgain) {
    server.respondAlways({200, userReply(5)});
    std::atomic<int> runs = 0;
    make().acceptPrivacy([&] {
        ++runs;
        // The exception comes after a good reply. Taking it for a failed attempt would start a
        // retry and run the callback again, so it may only be logged.
        throw std::runtime_error("bad callback");
    });
    ASSERT_TRUE(server.waitFor(1));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(runs.load(), 1);
    EXPECT_TRUE(log.contains("bad callback"));
    EXPECT_EQ(backend->UserId(), 5) << "the reply was handled before the callback";
}

// ---- offline ---------------------------------------------------------------------------------------

TEST_F(BackendControllerTest, AnEmptyServerAddressIsOfflineAndNothingLeavesTheMachine) {
    auto c = context();
    c.server.url.clear();
    auto& client = make(c);
    // Needed twice: loadData refuses to run without an id, and startLoader calls back at once
    // because of it.
    client.UserId(42);
    Calls loaded;
    ASSERT_TRUE(client.loadData([&](std::optional<std::string> text) { loaded.add(std::move(text)); }));
    client.saveData("{}", [&](std::optional<std::string> text) { loaded.add(std::move(text)); });
    client.startLoader(counted());
    EXPECT_EQ(calls.count(), 1u) << "the stored id answers at once";
    client.historyPrivacy(counted());
    ASSERT_TRUE(loaded.waitFor(2));
    // startLoader's immediate call is the first, so reaching three takes two failed attempts of
    // the history request.
    ASSERT_TRUE(calls.waitFor(3)) << "offline attempts fail and retry like any other";
    // Both callbacks carry nullopt, so it does not matter whether the load or the save ends first.
    EXPECT_EQ(loaded.texts(), (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt}));
    EXPECT_EQ(server.count(), 0u);
}

// ---- the user id -----------------------------------------------------------------------------------

TEST_F(BackendControllerTest, TheUserIdIsReadFromTheFileUntilOneIsKnown) {
    auto& client = make();
    EXPECT_EQ(client.UserId(), 0);
    // Text that cannot be decoded reads as id 0 and logs an error. That 0 must not be cached, or
    // the good file written next would go unseen.
    writeFile(userFile(), "not an id");
    EXPECT_EQ(client.UserId(), 0);
    EXPECT_TRUE(log.contains("error: GDPR.ReadUserFromFile exception: "));
    // The trailing newline must not spoil the reading.
    writeFile(userFile(), "BwAAAAAAAAA=\n");
    EXPECT_EQ(client.UserId(), 7) << "the file is looked at again on the next read";
    std::filesystem::remove(userFile());
    EXPECT_EQ(client.UserId(), 7) << "then the cache answers";
}

TEST_F(BackendControllerTest, SettingTheSameIdLeavesTheFileAloneAndANewOneReplacesIt) {
    auto& client = make();
    client.UserId(7);
    EXPECT_EQ(readFile(userFile()), "BwAAAAAAAAA=");
    // With the file gone, any write would bring it back, so its absence shows that setting the
    // known id again writes nothing.
    std::filesystem::remove(userFile());
    client.UserId(7);
    EXPECT_FALSE(std::filesystem::exists(userFile()));
    client.UserId(8);
    EXPECT_EQ(readFile(userFile()), "CAAAAAAAAAA=");
}

TEST_F(BackendControllerTest, AReplyWithoutAnIdKeepsTheKnownOne) {
    // Holds the consent answer but no id. Treating the absent id as 0 would forget the user, so 7
    // has to survive both in memory and in the file.
    server.respondAlways({200, R"({"data":{"acceptedLastPolicy":true}})"});
    auto& client = make();
    client.UserId(7);
    client.historyPrivacy(counted());
    ASSERT_TRUE(calls.waitFor(1));
    EXPECT_EQ(client.UserId(), 7);
    EXPECT_EQ(readFile(userFile()), "BwAAAAAAAAA=");
    EXPECT_FALSE(policy->policyModel().needRequest) << "the rest of the reply still counts";
}

TEST_F(BackendControllerTest, AFailedWriteOfTheUserFileIsLoggedAndTheIdStillUsed) {
    // A directory in the file's place makes the write fail whatever rights the tests run with.
    std::filesystem::create_directory(userFile());
    auto& client = make();
    client.UserId(9);
    EXPECT_EQ(client.UserId(), 9);
    EXPECT_TRUE(log.contains("error: GDPR.WriteUserToFile exception: "));
}

TEST_F(BackendControllerTest, TheUserIdIsSafeToReadWhileRepliesSetIt) {
    server.respond([](const Seen& seen) {
        // Ids fall between 100 and 102, so the reader may see only 0, from before the first reply,
        // or a value of at least 100.
        return Reply{200, userReply(100 + static_cast<long long>(seen.body.size() % 3))};
    });
    auto& client = make();
    std::atomic<bool> done = false;
    std::jthread reader([&] {
        while (!done)
            EXPECT_TRUE(client.UserId() == 0 || client.UserId() >= 100);
    });
    for (int i = 0; i < 5; ++i)
        client.historyPrivacy(counted());
    ASSERT_TRUE(calls.waitFor(5));
    done = true;
    EXPECT_GE(client.UserId(), 100);
}

// ---- secrets, pages, the process's client -------------------------------------------------------

TEST_F(BackendControllerTest, NeitherTheKeyNorATokenIsLogged) {
    server.respondAlways({200, userReply(5)});
    auto& client = make();
    client.startLoader(counted());
    // Adds a second signed request, with no callback, which is why the wait below is on the
    // server's count.
    client.saveData("{}", {});
    ASSERT_TRUE(calls.waitFor(1));
    ASSERT_TRUE(server.waitFor(2));
    // Lets log lines written after the replies arrive before the whole log is searched.
    std::this_thread::sleep_for(50ms);
    for (const auto& line : log.lines()) {
        EXPECT_THAT(line, testing::Not(HasSubstr(KEY)));
        EXPECT_THAT(line, testing::Not(HasSubstr(POLICY_TOKEN)));
    }
}

TEST_F(BackendControllerTest, TermsAndPrivacyOpenTheMakersPages) {
    auto& client = make();
    client.openTerms();
    client.openPrivacy();
    EXPECT_THAT(device.openedUrls(),
                ElementsAre("https://site.example/terms", "https://site.example/privacy"));

    auto c = context();
    // With no site configured the call opens nothing: the count stays at the two pages from above
    // and only a warning is logged.
    c.siteUrl.clear();
    make(c).openPrivacy();
    EXPECT_EQ(device.openedUrls().size(), 2u);
    EXPECT_TRUE(log.contains("warning: no web site is configured"));
}

TEST_F(BackendControllerTest, TheProcessClientIsTheInstalledOneOrAnOfflineStandIn) {
    // Clears any client already installed in this process, so that Install starts from none.
    BackendController::Uninstall();
    auto& installed = BackendController::Install(context());
    EXPECT_EQ(&BackendController::Instance(), &installed);
    EXPECT_EQ(BackendController::PathApp(), dir.path());
    BackendController::Uninstall();

    // Asking for the client when none is installed still returns one. It has an empty server
    // address, so it works offline, and its consent is still to be asked for; the warning is the
    // sign that the order of calls was wrong.
    auto& standIn = BackendController::Instance();
    EXPECT_TRUE(log.contains("warning: BackendController used before the game installed it"));
    EXPECT_TRUE(standIn.serverConfig.url.empty());
    EXPECT_TRUE(standIn.policyRepositories->needRequest());
    // The client belongs to the whole process, so it is removed here to keep it from tests that
    // run later.
    BackendController::Uninstall();
}

}  // namespace
}  // namespace BackendTest

namespace BackendTest {
namespace {

TEST(BackendContext, TheRunningGameUsesTheReleaseEntriesOfTheSettings) {
    using Engine::Settings;
    // Release and test entries get different values, so reading the wrong pair would show in the
    // checks below.
    Settings settings;
    settings.set(Settings::BACKEND_RELEASE_URL, "https://release.example");
    settings.set(Settings::BACKEND_RELEASE_KEY, "rk");
    settings.set(Settings::BACKEND_TEST_URL, "http://127.0.0.1:8080");
    settings.set(Settings::BACKEND_TEST_KEY, "tk");
    settings.set(Settings::CONSENT_RELEASE_URL, "https://consent.example");
    settings.set(Settings::CONSENT_KEY, "salt");
    // Ends in a slash, and the terms address expected below still has only one slash before its
    // last part.
    settings.set(Settings::SITE_URL, "https://site.example/");
    Engine::Http http;
    Engine::HeadlessDevice device;
    using com::tamblix::backend::BackendConfig;
    using com::tamblix::backend::BackendController;
    using com::tamblix::backend::BuildType;
    const auto context = BackendController::Context::fromSettings(settings, http, device, "/data", nullptr);
    EXPECT_EQ(context.server.url, "https://release.example");
    EXPECT_EQ(context.server.key, "rk");
    EXPECT_EQ(context.consentServer.url, "https://consent.example");
    EXPECT_EQ(context.consentServer.key, "salt");
    EXPECT_EQ(context.dataPath, "/data");
    // The test entries remain reachable through the QA build type, although the context itself
    // uses the release pair.
    EXPECT_EQ(BackendConfig::serverConfigs(settings).at(BuildType::QA).url, "http://127.0.0.1:8080");
    EXPECT_EQ(BackendConfig::TERMS_URL(context.siteUrl), "https://site.example/terms");
    // An empty site address gives an empty page address, not a bare path, so a caller can tell
    // that there is nothing to open.
    EXPECT_EQ(BackendConfig::PRIVACY_URL(""), "");
}

}  // namespace
}  // namespace BackendTest
