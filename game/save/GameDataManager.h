#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "game/save/AGameDataController.h"
#include "game/save/LocalController.h"
#include "game/save/TypeOperation.h"

namespace Engine {
class Files;
}

namespace Vellicor::Models {
class PersistentData;
}

namespace GameData {

// Coordinates the five storages of the saved record: starts their loads, keeps the local storage's
// copy as the live record, writes every save locally and, once the game has started, offers it to every
// storage, picks the copy with the most play time, and warns the game when a richer remote copy arrives
// after the start.
//
// Owned by the persistent manager object, which lives as long as the engine runs; `Inst()` reaches it.
class GameDataManager {
public:
    using PersistentData = Vellicor::Models::PersistentData;
    using Storage = Controllers::AGameDataController;

    // Creates the storages (local, Play Games, social-id server, iCloud, backend) and starts every load.
    explicit GameDataManager(Engine::Files& inFiles);
    ~GameDataManager();
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    // The coordinator, or null (with an error line) before the persistent manager object made one.
    static GameDataManager* Inst();
    // The live record, or null without a coordinator.
    static std::shared_ptr<PersistentData> LocalData();

    void load();
    void reload();
    void save(bool inIslocalOnly);
    void save(const PersistentData& inData, bool inIslocalOnly);
    void switchBestData();
    void resetSave();
    // Every storage operation's start and end notice, on whatever thread it happened.
    void InCallback(Storage& inTarget, TypeOperation inType);
    void cheatNewSave();

    static void savePermanentProperties(const PersistentData& source, PersistentData& target);
    // 0 when equal, 1 when the first has less play time, -1 when it has more.
    static int comparsionMaxTimePlayed(const PersistentData& a, const PersistentData& b);

    Controllers::LocalController& Local() const { return *local_; }
    const std::vector<std::unique_ptr<Storage>>& controllers() const { return _controllers; }
    bool StartGame() const { return _startGame; }
    void StartGame(bool inValue) { _startGame = inValue; }

    // Registers the live record as a bean, first removing a record registered before that is no longer
    // live, so that exactly one record is injected.
    void registerLive();

    std::atomic<bool> isLoaded{false};
    std::function<void(Storage&, TypeOperation)> Changed;

private:
    void ensureLiveRecord();
    void writeLocalAndReload(std::shared_ptr<PersistentData> inRecord);
    void unregisterLive();
    void publishSaveData() const;
    float livePlayTime() const;
    bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }

    static std::atomic<GameDataManager*> _inst;

    std::vector<std::unique_ptr<Storage>> _controllers;
    Controllers::LocalController* local_ = nullptr;
    std::atomic<bool> _startGame{false};
    // The live record's play time as of the coordinator's last look, for callbacks off the main thread.
    std::atomic<float> liveTimePlayed_{0.0f};
    std::shared_ptr<PersistentData> registered_;
    std::thread::id mainThread_;
};

}  // namespace GameData
