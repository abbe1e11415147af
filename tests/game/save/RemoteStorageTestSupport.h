#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "core_library/backend/BackendController.h"
#include "core_library/googleplaygames/GPGService.h"
#include "game/save/PersistentData.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/sdk/playgames/FolderPlayGames.h"
#include "tests/platform/net/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestRuntime.h"

namespace SaveTest {

using namespace std::chrono_literals;
using Vellicor::Models::PersistentData;

// Steps frames (with a short real pause, for the storages' threads) until `done` holds; false when it
// still does not after about four seconds.
template <class Done>
bool frameUntil(TestSupport::TestRuntime& inTest, Done done) {
    for (int i = 0; i < 4000 && !done(); ++i) {
        inTest.frames(1);
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

// Waits (without frames) until `done` holds; false when it still does not after `inLimit`.
template <class Done>
bool eventually(Done done, std::chrono::milliseconds inLimit = 3000ms) {
    const auto until = std::chrono::steady_clock::now() + inLimit;
    while (!done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    return done();
}

// A Play Games folder that several engines may share, and the service over it for the running one.
class PlayGamesFolder {
public:
    // Installs a fresh service over this folder, as a new start of the app would make one.
    com::tamblix::googleplaygames::GPGService& install(Engine::Clock& inClock) {
        Engine::FolderPlayGames::Options options;
        options.folder = dir_.path();
        options.now = [&inClock] { return inClock.unixSeconds(); };
        auto games = std::make_unique<Engine::FolderPlayGames>(std::move(options));
        games_ = games.get();
        return com::tamblix::googleplaygames::GPGService::Install(std::move(games), &inClock);
    }
    Engine::FolderPlayGames& games() const { return *games_; }
    const std::string& path() const { return dir_.path(); }
    std::string dataFile() const { return dir_.file("vkr_data.dat/data"); }

    // A saved game as another device left it.
    void put(const std::string& inText, std::int64_t inPlayedMillis = 0) {
        Engine::Files files(dir_.file("vkr_data.dat"));
        Engine::SnapshotMetadata meta;
        meta.fileName = "vkr_data.dat";
        meta.playedTimeMillis = inPlayedMillis;
        meta.version = ++version_;
        files.write(dataFile(), inText);
        files.write(dir_.file("vkr_data.dat/meta.json"), Engine::Json::write(meta));
    }
    void remove() { std::filesystem::remove_all(dir_.file("vkr_data.dat")); }
    std::optional<std::string> text() const {
        if (!std::filesystem::exists(dataFile())) return std::nullopt;
        return Engine::Files(dir_.path()).read(dataFile());
    }
    Engine::SnapshotMetadata meta() const {
        Engine::SnapshotMetadata meta;
        if (const auto t = Engine::Files(dir_.path()).read(dir_.file("vkr_data.dat/meta.json")))
            Engine::Json::read(*t, meta);
        return meta;
    }

private:
    TestSupport::TempDir dir_;
    Engine::FolderPlayGames* games_ = nullptr;
    std::int64_t version_ = 0;
};

// The maker's backend on loopback: it keeps one saved text per user and answers as the real one does.
class BackendServer {
public:
    BackendServer() {
        server.respond([this](const NetTest::LoopbackServer::Seen& inSeen) { return answer(inSeen); });
    }

    // Installs the process's backend client against this server, with the given user id (0: none yet).
    com::tamblix::backend::BackendController& install(const std::string& inDataPath, std::int64_t inUserId) {
        com::tamblix::backend::BackendController::Context context;
        context.dataPath = inDataPath;
        context.server = {server.base(), "k3y"};
        context.timeouts = {1000ms, 1000ms};
        auto& client = com::tamblix::backend::BackendController::Install(std::move(context));
        if (inUserId != 0) client.UserId(inUserId);
        return client;
    }

    // The stored text, or none ("SAVE_DATA_NOT_FOUND").
    void store(std::optional<std::string> inText) {
        std::lock_guard lock(mutex_);
        stored_ = std::move(inText);
        raw_.reset();
    }
    // Answers every download with this body instead.
    void answerRaw(std::string inBody) {
        std::lock_guard lock(mutex_);
        raw_ = std::move(inBody);
    }
    std::optional<std::string> stored() const {
        std::lock_guard lock(mutex_);
        return stored_;
    }
    std::size_t uploads() const {
        std::lock_guard lock(mutex_);
        return uploads_;
    }

private:
    NetTest::LoopbackServer::Reply answer(const NetTest::LoopbackServer::Seen& inSeen) {
        std::lock_guard lock(mutex_);
        if (inSeen.method == "POST") {
            ++uploads_;
            stored_ = nlohmann::json::parse(inSeen.body, nullptr, false).value("data", std::string());
            return {200, R"({"status":"OK","data":"stored","errorDto":[]})"};
        }
        if (raw_) return {200, *raw_};
        if (!stored_) return {200, R"({"data":{},"errorDto":[{"code":"SAVE_DATA_NOT_FOUND"}]})"};
        nlohmann::json reply = {{"status", "OK"},
                                {"data", {{"id", "1"}, {"data", *stored_}, {"serverTime", "t"}}},
                                {"errorDto", nlohmann::json::array()}};
        return {200, reply.dump()};
    }

    mutable std::mutex mutex_;
    std::optional<std::string> stored_;
    std::optional<std::string> raw_;
    std::size_t uploads_ = 0;

public:
    NetTest::LoopbackServer server;  // last: stopped before what its answers use
};

// A record with a play time and a gem count that tells the copies apart.
inline std::shared_ptr<PersistentData> recordWith(float inTimePlayed, int inGems) {
    auto record = std::make_shared<PersistentData>();
    record->init();
    record->timePlayed = inTimePlayed;
    record->gems = inGems;
    return record;
}

}  // namespace SaveTest
