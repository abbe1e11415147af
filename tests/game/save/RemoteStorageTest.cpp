/*
 * Tests how copies of a save record travel between the game and its remote storages. The first
 * fixture prepares replies, writes a local record, builds a GameDataManager on it, runs frames
 * until the loads or saves have ended, and then compares what the servers received with the live
 * record. The second fixture drives a single TXController without frames, collecting its notices
 * under a mutex and waiting on real time. In both, the servers must have their answers before a
 * load begins, and the object under test must go before the services and state its callbacks use.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core_library/backend/BackendController.h"
#include "core_library/googleplaygames/GPGService.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Publisher.h"
#include "game/save/FBController.h"
#include "game/save/GPGController.h"
#include "game/save/GameDataManager.h"
#include "game/save/ICloudController.h"
#include "game/save/PersistentData.h"
#include "game/save/TXController.h"
#include "platform/config/Settings.h"
#include "platform/log/LogCapture.h"
#include "tests/game/save/RemoteStorageTestSupport.h"
#include "tests/game/save/SaveTestSupport.h"

namespace {

using namespace std::chrono_literals;
using com::tamblix::backend::BackendController;
using com::tamblix::googleplaygames::GPGService;
using GameData::GameDataManager;
using GameData::TypeOperation;
using GameData::Controllers::AGameDataController;
using GameData::Controllers::TXController;
using SaveTest::frameUntil;
using SaveTest::PersistentData;
using SaveTest::recordWith;
using Vellicor::Models::SocialTag;
using Vellicor::Observer::MailEnum;
using Reply = NetTest::LoopbackServer::Reply;
using Seen = NetTest::LoopbackServer::Seen;

// Positions in manager->controllers(). The order matters beyond lookup, because on equal play time
// the storage with the lower index wins.
constexpr std::size_t LOCAL = 0, GPG = 1, FB = 2, ICLOUD = 3, TX = 4;
// Holds a space, an ampersand, a slash and a non-ASCII letter, each of which has to be
// percent-encoded to survive inside a query value.
constexpr const char* SOCIAL_ID = "a b&c/é";

// The five storages of a coordinator against loopback servers and a Play Games folder: the save server
// answers with `social`'s text, the backend keeps its copy (none yet) for user 42.
class RemoteStorageTest : public ::testing::Test {
protected:
    RemoteStorageTest() {
        // The reply is picked when a request arrives, so a test can change it between two
        // requests. A POST is a save; any other method gets the social copy.
        saveServer.respond([this](const Seen& inSeen) -> Reply {
            std::lock_guard lock(mutex);
            return inSeen.method == "POST" ? postReply : social;
        });
        // Set before any manager exists, because the storages begin loading as soon as startWith
        // creates one.
        world.test().runtime().settings().set(Engine::Settings::SAVE_SERVER_RELEASE_URL, saveServer.base());
        playGames.install(world.test().clock());
        backend.install(world.files().persistentDataPath(), 42);
    }
    ~RemoteStorageTest() override {
        // The manager goes first, while the Play Games and backend services it works with are
        // still installed.
        manager.reset();
        GPGService::Uninstall();
        BackendController::Uninstall();
    }

    // The record the game starts from, signed in everywhere unless told otherwise.
    std::shared_ptr<PersistentData> signedIn(float inTimePlayed, int inGems) {
        // GPGSingIn gates the Play Games storage and FBInfo the social server, so tests clear one
        // of them to shut that storage off. The non-ASCII names show whether text passes through
        // as UTF-8.
        auto record = recordWith(inTimePlayed, inGems);
        record->GPGSingIn = true;
        record->FBInfo = {true, SOCIAL_ID, "Zoë", "Łukasz"};
        return record;
    }
    void startWith(const std::shared_ptr<PersistentData>& inLive) {
        // The file has to be in place before the manager is built, since that is the record it
        // starts from. The assignment builds the new manager before it destroys an old one, so
        // tests that loop reset manager at the end of each round.
        world.write(world.state(), inLive->toJson());
        manager = std::make_unique<GameDataManager>(world.files());
    }
    bool settled() {
        // Gives false if the loads don't end in the frames allowed, hence the ASSERT_TRUE around
        // it. True says only that loading is over, not that any storage succeeded.
        return frameUntil(world.test(), [this] { return manager->isLoaded.load(); });
    }
    bool saved(std::size_t inIndex) {
        // Also true for a save that failed or never began, so callers check IsSuccessful as well.
        return frameUntil(world.test(), [&] { return !storage(inIndex).save->IsProcessing; });
    }
    void answerSocial(Reply inReply) {
        std::lock_guard lock(mutex);
        social = std::move(inReply);
    }
    void answerSocialPost(Reply inReply) {
        std::lock_guard lock(mutex);
        postReply = std::move(inReply);
    }
    // Dereferences manager, so startWith must have run first.
    AGameDataController& storage(std::size_t inIndex) { return *manager->controllers()[inIndex]; }
    std::shared_ptr<PersistentData> live() { return GameDataManager::LocalData(); }
    std::vector<Seen> posts() const {
        // Leaves out the GETs of the loads, so that the count is a count of saves sent.
        std::vector<Seen> found;
        for (const auto& seen : saveServer.seen())
            if (seen.method == "POST") found.push_back(seen);
        return found;
    }

    // The mutex and both replies are declared before saveServer, whose handler reads them through
    // this. Members are destroyed in reverse order, so they outlive the server.
    std::mutex mutex;
    // With this default the social server has no copy and its load fails.
    Reply social{404, ""};
    // The body must not be empty: a 200 without text counts as a failed save.
    Reply postReply{200, "ok"};
    // Declared ahead of backend and playGames, which are installed with its data path and clock.
    SaveTest::SaveWorld world;
    SaveTest::Probes probes;
    NetTest::LoopbackServer saveServer;
    SaveTest::BackendServer backend;
    SaveTest::PlayGamesFolder playGames;
    std::unique_ptr<GameDataManager> manager;
};

// ---- Play Games --------------------------------------------------------------------------------------

TEST_F(RemoteStorageTest, ThePlayGamesCopyIsReadAndEverySaveWritesTheTextWithItsPlayTime) {
    // The second argument is the snapshot's play time in milliseconds: 300 s gives 300'000.
    playGames.put(recordWith(300.0f, 3)->toJson(), 300'000);
    startWith(signedIn(100.0f, 1));
    ASSERT_TRUE(settled());
    const auto copy = storage(GPG).load->Data();
    ASSERT_TRUE(storage(GPG).load->IsSuccessful);
    EXPECT_EQ(copy->timePlayed, 300.0f);
    EXPECT_EQ(copy->gems, 3);
    EXPECT_EQ(copy->infoLoaded.tag, SocialTag::gps_server);

    manager->StartGame(true);
    // 301.5 is exact in binary, so the conversion to milliseconds gives 301'500 with no rounding
    // to allow for.
    live()->timePlayed = 301.5f;
    manager->save(false);
    ASSERT_TRUE(saved(GPG));
    EXPECT_TRUE(storage(GPG).save->IsSuccessful);
    EXPECT_EQ(playGames.text(), live()->toJson()) << "UTF-8 as it is, names included";
    EXPECT_NE(playGames.text()->find("Zoë"), std::string::npos);
    EXPECT_EQ(playGames.meta().playedTimeMillis, 301'500) << "the record's play time";

    // Loads the snapshot that the save has just written, so the name below has been through both
    // writing and reading.
    manager->reload();
    ASSERT_TRUE(settled());
    EXPECT_EQ(storage(GPG).load->Data()->FBInfo.firstName, "Zoë");
}

TEST_F(RemoteStorageTest, WithoutPlayGamesSignInItsLoadAndSavesFailAtOnceAndTouchNothing) {
    auto record = signedIn(100.0f, 1);
    record->GPGSingIn = false;
    // Capturing starts before the manager is created, because the load is attempted inside
    // startWith.
    Engine::LogCapture log;
    startWith(record);
    // No frame has run since the start, so the refusal can't have waited for one.
    EXPECT_FALSE(storage(GPG).load->IsProcessing) << "finished inside the start";
    EXPECT_FALSE(storage(GPG).load->IsSuccessful);
    manager->StartGame(true);
    manager->save(false);
    EXPECT_FALSE(storage(GPG).save->IsProcessing);
    EXPECT_FALSE(storage(GPG).save->IsSuccessful);
    // Gives a stray asynchronous write the chance to show up before the folder is checked.
    world.test().frames(10);
    EXPECT_FALSE(playGames.text());
    // Neither message appears, so the sign-in check comes before the storage logs an attempt.
    EXPECT_FALSE(log.contains("GPG load()"));
    EXPECT_FALSE(log.contains("GPG save()"));
}

TEST_F(RemoteStorageTest, ARefusedPlayGamesSignInLeavesNoCopy) {
    // A good copy is present, so only the refused sign-in can explain the missing data below.
    playGames.put(recordWith(300.0f, 3)->toJson(), 300'000);
    playGames.games().setSignInAnswer(Engine::FolderPlayGames::SignInAnswer::Refuse);
    Engine::LogCapture log;
    startWith(signedIn(100.0f, 1));
    // Loading as a whole still finishes when one storage is refused.
    ASSERT_TRUE(settled());
    EXPECT_FALSE(storage(GPG).load->IsSuccessful);
    EXPECT_FALSE(storage(GPG).load->Data());
    EXPECT_TRUE(log.contains("info: GPGService.inst().signIn false"));
}

// ---- the social-id save server -----------------------------------------------------------------------

TEST_F(RemoteStorageTest, TheSaveServerIsAskedUnderTheEncodedSocialId) {
    answerSocial({200, recordWith(500.0f, 5)->toJson()});
    startWith(signedIn(100.0f, 1));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(storage(FB).load->IsSuccessful);
    EXPECT_EQ(storage(FB).load->Data()->gems, 5);
    EXPECT_EQ(storage(FB).load->Data()->infoLoaded.tag, SocialTag::fb_server);
    // The load made the first request, before any save was asked for.
    const Seen get = saveServer.seen().at(0);
    EXPECT_EQ(get.method, "GET");
    // The space becomes %20 and not a plus sign, & becomes %26, / becomes %2F, and é is encoded as
    // its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(get.target, "/vornu?user_id=a%20b%26c%2F%C3%A9");
    EXPECT_EQ(get.param("user_id"), SOCIAL_ID);

    manager->StartGame(true);
    manager->save(false);
    ASSERT_TRUE(saved(FB));
    EXPECT_TRUE(storage(FB).save->IsSuccessful);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(posts()[0].target, "/vornu?user_id=a%20b%26c%2F%C3%A9");
    EXPECT_EQ(posts()[0].body, live()->toJson());
}

TEST_F(RemoteStorageTest, ASaveAnsweredWithNothingFailsAndTheNextOneIsSent) {
    // The social load fails here with the default 404, yet the saves below are still sent. The
    // backend storage differs: it holds saves back after a failed load.
    startWith(signedIn(100.0f, 1));
    ASSERT_TRUE(settled());
    manager->StartGame(true);
    // An empty 200 and a 500 with text both count as failures, so status and body each matter. The
    // last round shows that earlier failures don't block a later save.
    for (const auto& [reply, stored] :
         {std::pair{Reply{200, ""}, false}, std::pair{Reply{500, "busy"}, false},
          std::pair{Reply{200, "ok"}, true}}) {
        SCOPED_TRACE(reply.body);
        answerSocialPost(reply);
        // Taken anew each round, so that every save must add exactly one POST: no repeat after a
        // failure and no skipped send.
        const std::size_t before = posts().size();
        manager->save(false);
        ASSERT_TRUE(saved(FB));
        EXPECT_EQ(posts().size(), before + 1);
        EXPECT_EQ(storage(FB).save->IsSuccessful, stored);
    }
}

TEST_F(RemoteStorageTest, LoggedOutOrWithoutAnIdTheSaveServerIsNeverAsked) {
    // First a usable id that is logged out, then a login whose id is only spaces. Either one is
    // enough to stop requests.
    for (const auto& info : {Vellicor::Models::FBInfoStruct{false, "fb-1", "", ""},
                             Vellicor::Models::FBInfoStruct{true, "  ", "", ""}}) {
        auto record = signedIn(100.0f, 1);
        record->FBInfo = info;
        startWith(record);
        EXPECT_FALSE(storage(FB).load->IsProcessing);
        EXPECT_FALSE(storage(FB).load->IsSuccessful);
        manager->StartGame(true);
        manager->save(false);
        EXPECT_FALSE(storage(FB).save->IsSuccessful);
        manager.reset();
    }
    // Counts requests of both kinds over both rounds, loads as well as saves.
    EXPECT_EQ(saveServer.count(), 0u);
}

// ---- iCloud ------------------------------------------------------------------------------------------

TEST_F(RemoteStorageTest, TheICloudStoreGivesAFreshCopyAndTakesEverySave) {
    startWith(signedIn(100.0f, 1));
    // Checked without running a frame: this load has already ended inside the start.
    EXPECT_TRUE(storage(ICLOUD).load->IsSuccessful);
    // With no play time, this copy can't outrank the live record's 100 s.
    EXPECT_EQ(storage(ICLOUD).load->Data()->timePlayed, 0.0f);
    manager->StartGame(true);
    manager->save(false);
    EXPECT_FALSE(storage(ICLOUD).save->IsProcessing);
    EXPECT_TRUE(storage(ICLOUD).save->IsSuccessful);
}

// ---- across the storages ---------------------------------------------------------------------------

TEST_F(RemoteStorageTest, TheBestCopyHasTheMostPlayAndTiesKeepTheEarlierStorage) {
    const struct {
        const char* name;
        // Play time in seconds for each copy. iCloud has no column, since its fresh copy has 0 s
        // and can't win.
        float local, gpg, fb, tx;
        int winner;  // the gems of the winning copy: local 1, Play Games 2, social server 3, backend 4
    } cases[] = {
        {"all equal: the live record stays", 100, 100, 100, 100, 1},
        {"three remote ties: Play Games", 100, 300, 300, 300, 2},
        {"the social server has most", 100, 300, 400, 300, 3},
        {"the backend has most", 100, 200, 200, 300, 4},
        {"a tie of social server and backend", 100, 50, 300, 300, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        playGames.put(recordWith(c.gpg, 2)->toJson(), static_cast<std::int64_t>(c.gpg * 1000));
        answerSocial({200, recordWith(c.fb, 3)->toJson()});
        backend.store(recordWith(c.tx, 4)->toJson());
        const auto local = signedIn(c.local, 1);
        local->AppleId = "apple-1";
        startWith(local);
        ASSERT_TRUE(settled());
        // Keeps the old record alive, so that a new one can't reuse its address and spoil the
        // pointer comparison below.
        const auto before = live();
        manager->switchBestData();
        EXPECT_EQ(live()->gems, c.winner);
        // Compares identity, not content: if the local copy wins, the live object stays the same
        // one, otherwise another object takes its place.
        EXPECT_EQ(live() == before, c.winner == 1);
        // The sign-in fields stay those of this device.
        EXPECT_EQ(live()->AppleId, "apple-1");
        EXPECT_TRUE(live()->GPGSingIn);
        EXPECT_EQ(live()->FBInfo.userId, SOCIAL_ID);
        // Switching also leaves the state file in step with the live record, so a restart would
        // begin from the winner.
        EXPECT_EQ(world.read(world.state()), live()->toJson());
        manager.reset();
    }
}

TEST_F(RemoteStorageTest, ARicherBackendCopyAfterTheStartIsOfferedAndDecliningItLetsSavesThrough) {
    const auto fresh = probes.on(MailEnum::HAS_FRESH_SAVE);
    backend.store(recordWith(900.0f, 9)->toJson());
    startWith(signedIn(100.0f, 1));
    ASSERT_TRUE(settled());
    // Ticked by hand so that a mail already waiting would reach the probe before the check.
    Vellicor::Managers::GrandManager::Publisher().tick();
    EXPECT_TRUE(fresh->mails.empty()) << "not before the game started";

    manager->StartGame(true);
    // The same copy is loaded a second time; what changed is that the game has started, and now
    // the offer is made.
    manager->reload();
    ASSERT_TRUE(frameUntil(world.test(), [&] {
        Vellicor::Managers::GrandManager::Publisher().tick();
        return !fresh->mails.empty();
    }));
    const auto offered = fresh->mails[0].data.as<std::shared_ptr<PersistentData>>();
    // Pointer equality: the mail carries the very object the storage holds. That is why writing to
    // offered further down changes what later saves are measured against.
    EXPECT_EQ(offered, storage(TX).load->Data());
    EXPECT_EQ(offered->gems, 9);

    // 150 s is less than the 900 s of the held copy, so this save must not overwrite it.
    live()->timePlayed = 150.0f;
    manager->save(false);
    EXPECT_FALSE(storage(TX).save->IsProcessing) << "less play than the backend's copy: skipped";
    EXPECT_EQ(backend.uploads(), 0u);

    // The held copy now counts 0 s, so the same live record with 150 s is no longer behind and
    // goes out.
    offered->timePlayed = 0.0f;  // the player declined it
    manager->save(false);
    ASSERT_TRUE(saved(TX));
    EXPECT_TRUE(storage(TX).save->IsSuccessful);
    EXPECT_EQ(backend.uploads(), 1u);
    EXPECT_EQ(backend.stored(), live()->toJson());
}

TEST_F(RemoteStorageTest, GarbageOrMissingRemoteCopiesChangeNothing) {
    const struct {
        const char* name;
        // No value means no snapshot at all, which is a different case from a snapshot with empty
        // text.
        std::optional<std::string> snapshot;
        Reply social;
        std::string backendBody;
    } cases[] = {
        {"garbage", "not a record", {200, "<html>"}, "\x01\xff{{"},
        {"wrong shapes", "[1,2,3]", {200, "\"text\""}, R"({"data":"text"})"},
        {"missing", std::nullopt, {404, ""}, R"({"status":"error"})"},
        {"empty", "", {200, ""}, R"({"data":{"data":""}})"},
    };
    const auto fresh = probes.on(MailEnum::HAS_FRESH_SAVE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        playGames.remove();
        // The metadata claims 999 s against the live 100 s, so a choice made on metadata alone
        // would wrongly prefer this unreadable snapshot.
        if (c.snapshot) playGames.put(*c.snapshot, 999'000);
        answerSocial(c.social);
        backend.answerRaw(c.backendBody);
        startWith(signedIn(100.0f, 1));
        const std::string before = live()->toJson();
        manager->StartGame(true);
        // Asks again after the start, when a usable richer copy from the backend would be offered
        // to the player.
        manager->reload();
        ASSERT_TRUE(settled());
        for (const std::size_t i : {GPG, FB})
            EXPECT_FALSE(storage(i).load->IsSuccessful) << i;
        // Matches only the "empty" case, where the backend replies with a well-formed but blank
        // record; that load's result is left open. The other three must fail.
        if (c.backendBody.find("\"data\":\"\"") == std::string::npos) {
            EXPECT_FALSE(storage(TX).load->IsSuccessful);
        }
        manager->switchBestData();
        Vellicor::Managers::GrandManager::Publisher().tick();
        EXPECT_EQ(live()->toJson(), before);
        EXPECT_EQ(world.read(world.state()), before);
        // The probe lives across all rounds, so a mail from any of them would show here.
        EXPECT_TRUE(fresh->mails.empty());
        manager.reset();
    }
}

// ---- the backend storage on its own --------------------------------------------------------------------

// One backend storage with short pauses against its own backend client; it records every notice.
class BackendStorageTest : public ::testing::Test {
protected:
    // A copy of an operation's state at the moment of the notice. The operation itself is reused
    // by retries and reloads, so reading it later could show a different run.
    struct Notice {
        TypeOperation type;
        bool ended;
        bool successful;
    };

    BackendStorageTest() {
        // The context stays a member so that a test can build another client from it. A new client
        // has no user id until UserId is called, and until then loads wait.
        context.dataPath = dir.path();
        context.server = {backend.server.base(), "k3y"};
        context.timeouts = {1000ms, 1000ms};
        client = std::make_unique<BackendController>(context);
    }
    // Ends the storage while the client, mutex and notice list used by its callbacks still exist.
    ~BackendStorageTest() override { storage.reset(); }

    TXController& make(TXController::Timing inTiming = quick()) {
        storage = std::make_unique<TXController>(
            [this](AGameDataController& inStorage, TypeOperation inType) {
                // The load and save operations have different types, so one branch is cast to the
                // shared base to give the conditional a common type.
                auto& op = inType == TypeOperation::LOAD
                               ? static_cast<GameData::Controllers::Operations::Operation&>(*inStorage.load)
                               : *inStorage.save;
                std::lock_guard lock(mutex);
                notices.push_back({inType, !op.IsProcessing, op.IsSuccessful});
                changed.notify_all();
            },
            [this]() -> BackendController& { return *client; }, inTiming);
        return *storage;
    }
    static TXController::Timing quick() {
        // Pauses short enough for tests: retries wait 40 ms, 80 ms, then 100 ms at the cap. The
        // reply limit is longer than the client's own 1000 ms timeouts.
        TXController::Timing t;
        t.userIdPoll = 20ms;
        t.retryFirst = 40ms;
        t.retryCap = 100ms;
        t.replyLimit = 2000ms;
        return t;
    }
    // The results of the ended operations of a type, once there are `n` of them.
    std::vector<bool> ends(TypeOperation inType, std::size_t n, std::chrono::milliseconds limit = 4000ms) {
        std::unique_lock lock(mutex);
        std::vector<bool> found;
        // The list is rebuilt on every wake, so it never holds duplicates. When the limit passes
        // it returns what there is, perhaps fewer than n, and it can also return more; a limit of
        // 0 ms just looks at the present state.
        changed.wait_for(lock, limit, [&] {
            found.clear();
            for (const auto& notice : notices)
                if (notice.type == inType && notice.ended) found.push_back(notice.successful);
            return found.size() >= n;
        });
        return found;
    }
    // Counts ended loads whether they succeeded or not.
    bool loadEnded(std::size_t n = 1) { return ends(TypeOperation::LOAD, n).size() >= n; }

    TestSupport::TempDir dir;
    SaveTest::BackendServer backend;
    BackendController::Context context;
    std::unique_ptr<BackendController> client;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Notice> notices;
    std::unique_ptr<TXController> storage;
};

TEST_F(BackendStorageTest, TheLoadWaitsForTheUserIdThenTakesTheStoredCopy) {
    backend.store(recordWith(700.0f, 7)->toJson());
    auto& tx = make();
    Engine::LogCapture log;
    tx.load->tryStart();
    std::this_thread::sleep_for(100ms);  // several polls
    EXPECT_TRUE(tx.load->IsProcessing);
    // Without a user id the load stays pending and sends nothing, rather than failing.
    EXPECT_EQ(backend.server.count(), 0u);
    EXPECT_TRUE(log.contains("info: TX Load data"));

    client->UserId(42);
    ASSERT_TRUE(loadEnded());
    EXPECT_EQ(ends(TypeOperation::LOAD, 1), std::vector<bool>{true});
    EXPECT_EQ(tx.load->Data()->gems, 7);
    ASSERT_EQ(backend.server.count(), 1u);
    EXPECT_EQ(backend.server.seen()[0].target, "/savedata/getByUserId/42");
    // Polled because the notice of the ended load can come before its thread has finished.
    EXPECT_TRUE(SaveTest::eventually([&] {
        return !static_cast<TXController::Load&>(*tx.load).loaderRunning();
    })) << "the loader thread ends with the load";
}

TEST_F(BackendStorageTest, UnreadableRepliesFailAtOnceAndAreAskedAgainWithAGrowingPause) {
    std::mutex timesMutex;
    std::vector<std::chrono::steady_clock::time_point> times;
    std::atomic<int> replies = 0;
    // The record's text is itself a JSON string inside the reply, so dump() adds the quotes and
    // escapes.
    const std::string good =
        R"({"data":{"data":)" + nlohmann::json(recordWith(5.0f, 5)->toJson()).dump() + "}}";
    backend.server.respond([&](const Seen&) -> Reply {
        std::lock_guard lock(timesMutex);
        times.push_back(std::chrono::steady_clock::now());
        // The first four requests get garbage and the fifth the good copy, which gives five times
        // and four gaps.
        return {200, ++replies <= 4 ? std::string("garbage") : good};
    });
    client->UserId(42);
    auto& tx = make();
    tx.load->tryStart();
    ASSERT_TRUE(loadEnded(5));
    EXPECT_EQ(ends(TypeOperation::LOAD, 5), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(tx.load->Data()->gems, 5);
    storage.reset();  // before the answers' state goes
    std::lock_guard lock(timesMutex);
    ASSERT_EQ(times.size(), 5u);
    for (int i = 1; i < 5; ++i) {
        const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(times[i] - times[i - 1]);
        // The pause doubles from 40 ms and stops at 100 ms: 40, 80, then 100 in place of 160 and
        // 320. Less 5 ms of tolerance, the gaps must reach 35, 75, 95 and 95 ms. There is no upper
        // bound, since a busy machine may stretch them.
        EXPECT_GE(gap, quick().retryFirst * (1 << (i - 1)) > quick().retryCap
                           ? quick().retryCap - 5ms
                           : quick().retryFirst * (1 << (i - 1)) - 5ms)
            << "retry " << i;
    }
}

TEST_F(BackendStorageTest, TheRetryPauseDoublesUpToItsCap) {
    const auto& tx = make(TXController::Timing{});
    // With the default timing the pause starts at 2000 ms and doubles; the fifth would be 32000
    // and is held at 30000. Failures are counted from 1.
    const std::vector<long> expected = {2000, 4000, 8000, 16000, 30000, 30000};
    for (int failures = 1; failures <= 6; ++failures)
        EXPECT_EQ(tx.retryPause(failures).count(), expected[failures - 1]) << failures;
}

TEST_F(BackendStorageTest, APauseBeforeARetryNeverHoldsTheHttpDispatcher) {
    backend.answerRaw("garbage");
    client->UserId(42);
    auto timing = quick();
    // Longer than the 1000 ms allowed below, so if the pause blocked the dispatcher, the next
    // answer would come too late.
    timing.retryFirst = timing.retryCap = 1500ms;
    auto& tx = make(timing);
    tx.load->tryStart();
    ASSERT_TRUE(loadEnded());  // failed, the pause has begun
    const auto asked = std::chrono::steady_clock::now();
    std::promise<void> answered;
    // Only the arrival of the answer counts here; its content is ignored.
    client->saveData("{}", [&](std::optional<std::string>) { answered.set_value(); });
    ASSERT_EQ(answered.get_future().wait_for(1000ms), std::future_status::ready);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1000ms);
}

TEST_F(BackendStorageTest, OneLoaderThreadWhateverTheCallsAndAReloadCutsThePauseShort) {
    auto timing = quick();
    // Longer than the 2000 ms limit on the second load, so that load can pass only if the reload
    // cuts the pause short.
    timing.retryFirst = timing.retryCap = 3000ms;
    auto& tx = make(timing);
    Engine::LogCapture log;
    std::vector<std::thread> callers;
    // Eighty calls from four threads, all made while no user id is set, so they meet the same
    // waiting load.
    for (int i = 0; i < 4; ++i)
        callers.emplace_back([&] {
            for (int k = 0; k < 20; ++k)
                tx.load->tryStart();
        });
    for (auto& caller : callers)
        caller.join();
    backend.answerRaw("garbage");
    client->UserId(42);
    ASSERT_TRUE(loadEnded());
    // Leaves time for a surplus loader thread to send its own request.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(backend.server.count(), 1u) << "one loader thread, one request";

    backend.store(recordWith(8.0f, 8)->toJson());
    const auto asked = std::chrono::steady_clock::now();
    tx.load->tryStart();  // a reload during the long pause
    ASSERT_TRUE(loadEnded(2));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 2000ms);
    EXPECT_EQ(ends(TypeOperation::LOAD, 2).back(), true);
    EXPECT_EQ(backend.server.count(), 2u);
    if (HasFailure())
        for (const auto& line : log.lines())
            std::cerr << line << "\n";
}

TEST_F(BackendStorageTest, SavesFollowTheBackendsRules) {
    const struct {
        const char* name;
        std::optional<std::string> stored;  // the backend's copy; none: not found
        bool userId;                        // whether the load can run at all
        bool garbage;
        float heldDeclinedTo;  // < 0: the held copy as loaded
        float saveTime;
        bool sent;
    } cases[] = {
        {"its load still waits for a user id", recordWith(10, 1)->toJson(), false, false, -1, 50, false},
        {"its load failed", std::nullopt, true, true, -1, 50, false},
        {"less play than the held copy", recordWith(5000, 1)->toJson(), true, false, -1, 4000, false},
        {"as much play as the held copy", recordWith(5000, 1)->toJson(), true, false, -1, 5000, true},
        {"the held copy was declined", recordWith(5000, 1)->toJson(), true, false, 0, 4000, true},
        {"a new player (not found)", std::nullopt, true, false, -1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // ends() counts over the whole list, so notices from the previous round must go before
            // this one starts.
            std::lock_guard lock(mutex);
            notices.clear();
        }
        // Replaced only when no storage is using it: each round ends by resetting the storage. The
        // new client has no user id, which the first case relies on.
        client = std::make_unique<BackendController>(context);
        backend.store(c.stored);
        if (c.garbage) backend.answerRaw("garbage");
        if (c.userId) client->UserId(42);
        // The backend counts uploads across all rounds, so each case compares with its own
        // starting value.
        const std::size_t uploads = backend.uploads();
        auto& tx = make();
        tx.load->tryStart();
        if (c.userId) {
            ASSERT_TRUE(loadEnded());
        }
        // Imitates a declined offer by lowering the play time of the held copy.
        if (c.heldDeclinedTo >= 0) tx.load->Data()->timePlayed = c.heldDeclinedTo;
        // A save needs a load that has ended well, and at least as much play as the held copy:
        // 4000 s against 5000 is skipped, 5000 against 5000 is sent, and 4000 against a copy
        // declined to 0 is sent. A backend with no copy counts as a good load, so even 0 s goes
        // out.
        tx.trySave(recordWith(c.saveTime, 2)->toJson(), c.saveTime);
        if (c.sent) {
            ASSERT_EQ(ends(TypeOperation::SAVE, 1), std::vector<bool>{true});
            EXPECT_EQ(backend.uploads(), uploads + 1);
        } else {
            EXPECT_FALSE(tx.save->IsProcessing);
            std::this_thread::sleep_for(30ms);
            EXPECT_EQ(backend.uploads(), uploads);
            EXPECT_TRUE(ends(TypeOperation::SAVE, 1, 0ms).empty()) << "skipped without a notice";
        }
        storage.reset();
    }
}

TEST_F(BackendStorageTest, AStorageDestroyedWithARequestInFlightHearsNoMore) {
    // The reply is held for 300 ms, so the storage can be destroyed after the request arrived but
    // before it is answered.
    backend.server.respondAlways({200, R"({"data":{},"errorDto":[{"code":"SAVE_DATA_NOT_FOUND"}]})", 300ms});
    client->UserId(42);
    make().load->tryStart();
    ASSERT_TRUE(backend.server.waitFor(1));
    storage.reset();
    // Waits past the 300 ms delay, so a late reply would have had time to reach the callback.
    std::this_thread::sleep_for(400ms);
    std::lock_guard lock(mutex);
    // A notice that the load began is allowed; an ended one would mean that the storage was still
    // reporting after its destruction.
    for (const auto& notice : notices)
        EXPECT_FALSE(notice.ended);
}

}  // namespace
