/*
 * Drives every storage through one list in which the local storage comes first, and treats that
 * storage's loaded copy as the live record. Loads report back through `InCallback`, possibly on
 * another thread, while switching and resetting replace the live record by writing it locally and
 * loading it again. After a replacement the bean registration and the pointer in
 * `PersistentDataManager` must follow, or they would still refer to the old record.
 * `liveTimePlayed_` mirrors the play time for threads that must not read the record itself.
 */
#include "game/save/GameDataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "game/framework/BeanRef.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/save/FBController.h"
#include "game/save/GPGController.h"
#include "game/save/ICloudController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "game/save/TXController.h"
#include "platform/log/Log.h"

namespace GameData {

using Controllers::AGameDataController;
using Controllers::Operations::LoadOperation;
using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

std::atomic<GameDataManager*> GameDataManager::_inst{nullptr};

namespace {

// NaN (which only arithmetic can produce) sorts last instead of breaking the order.
float sortKey(const Vellicor::Models::PersistentData& inData) {
    return std::isnan(inData.timePlayed) ? -std::numeric_limits<float>::infinity() : inData.timePlayed;
}

}  // namespace

GameDataManager::GameDataManager(Engine::Files& inFiles) : mainThread_(std::this_thread::get_id()) {
    // Set before `load()`, because the storages reach the live record through `_inst` while their
    // loads start.
    _inst = this;
    const auto callback = [this](Storage& inTarget, TypeOperation inType) { InCallback(inTarget, inType); };
    auto local = std::make_unique<Controllers::LocalController>(callback, inFiles);
    local_ = local.get();
    // First in the list for two reasons: the remote loads read the sign-in state from its record,
    // and a tie in play time goes to the earliest storage.
    _controllers.push_back(std::move(local));
    _controllers.push_back(std::make_unique<Controllers::GPGController>(callback));
    _controllers.push_back(std::make_unique<Controllers::FBController>(callback));
    _controllers.push_back(std::make_unique<Controllers::ICloudController>(callback));
    _controllers.push_back(std::make_unique<Controllers::TXController>(callback));
    load();
}

GameDataManager::~GameDataManager() {
    // No storage may call back while another one is already gone: the callback walks them all.
    for (const auto& storage : _controllers)
        storage->shutdown();
    unregisterLive();
    GameDataManager* self = this;
    // Clears the pointer only if it still names this coordinator, so a newer one would stay
    // reachable.
    _inst.compare_exchange_strong(self, nullptr);
}

GameDataManager* GameDataManager::Inst() {
    GameDataManager* inst = _inst.load();
    if (!inst) Engine::Log::error("GameDataManager is not created yet");
    return inst;
}

std::shared_ptr<Vellicor::Models::PersistentData> GameDataManager::LocalData() {
    GameDataManager* inst = _inst.load();
    return inst ? inst->Local().load->Data() : nullptr;
}

void GameDataManager::load() {
    for (const auto& storage : _controllers)
        storage->load->tryStart();
    ensureLiveRecord();
    publishSaveData();
}

void GameDataManager::reload() {
    for (const auto& storage : _controllers)
        storage->load->tryStart();
    ensureLiveRecord();
    publishSaveData();
}

void GameDataManager::save(bool inIslocalOnly) {
    const auto live = Local().load->Data();
    if (live) save(*live, inIslocalOnly);
}

void GameDataManager::save(const PersistentData& inData, bool inIslocalOnly) {
    std::string json = inData.toJson();
    const auto live = Local().load->Data();
    // Only the live record refreshes the mirror; saving some other record must not change what
    // later copies are compared with.
    if (live.get() == &inData) liveTimePlayed_ = inData.timePlayed;
    if (inIslocalOnly || !StartGame()) {
        Local().save->start(std::move(json));
        return;
    }
    // Each storage gets its own copy of the text, as each save takes it over.
    for (const auto& storage : _controllers)
        storage->trySave(json, inData.timePlayed);
}

void GameDataManager::switchBestData() {
    std::vector<std::shared_ptr<PersistentData>> copies;
    for (const auto& storage : _controllers)
        if (auto copy = storage->load->Data()) copies.push_back(std::move(copy));
    // Stable: among equal play times the earlier storage stays first, so a tie keeps the live record.
    std::stable_sort(copies.begin(), copies.end(),
                     [](const auto& a, const auto& b) { return sortKey(*a) > sortKey(*b); });
    std::string times;
    for (const auto& copy : copies)
        times += fmt::format("{} ", copy->timePlayed);
    Engine::Log::info("after sort: {}", times);

    const auto live = Local().load->Data();
    // Compares pointers, not contents. With play times of 120 live, 300 in Play Games and 0 in
    // iCloud, the order is 300, 120, 0 and the Play Games copy replaces the live record.
    if (!copies.empty() && live && copies.front() != live) {
        unregisterLive();
        // Done before the write, so the sign-in state of this device is part of the stored text.
        savePermanentProperties(*live, *copies.front());
        // The replaced record must never overwrite the chosen one.
        live->flaggedToDeath = true;
        writeLocalAndReload(copies.front());
    }
    publishSaveData();
    registerLive();
}

void GameDataManager::resetSave() {
    unregisterLive();
    writeLocalAndReload(LoadOperation::freshRecord());
    publishSaveData();
    registerLive();
}

void GameDataManager::InCallback(Storage& inTarget, TypeOperation inType) {
    Engine::Log::info("InCallback target:{} type:{}", inTarget.name(), toString(inType));
    // Start and end notices share one type; a finished, successful operation marks the end. Before
    // the game starts no mail is needed, since the copies can still be compared by
    // `switchBestData`.
    if (inType == TypeOperation::LOAD && StartGame() && !inTarget.load->IsProcessing &&
        inTarget.load->IsSuccessful) {
        const auto copy = inTarget.load->Data();
        // The storage as target is no subscriber, so the queue would drop it; none is sent instead.
        if (copy && livePlayTime() < copy->timePlayed) GM::sendMailMainThread(MailEnum::HAS_FRESH_SAVE, copy);
    }
    // Worked out anew at each notice, so a reload can turn it false again until the last load
    // ends. Failed loads count as ended.
    isLoaded = std::none_of(_controllers.begin(), _controllers.end(),
                            [](const auto& storage) { return storage->load->IsProcessing.load(); });
    if (Changed) Changed(inTarget, inType);
}

void GameDataManager::cheatNewSave() {
    const auto social = std::find_if(_controllers.begin(), _controllers.end(), [](const auto& storage) {
        return dynamic_cast<Controllers::FBController*>(storage.get()) != nullptr;
    });
    if (social == _controllers.end()) return;
    auto copy = std::make_shared<PersistentData>();
    // With 100 seconds played the copy claims 600, so it is richer than the live record. Only the
    // mail goes out; no storage is changed.
    copy->timePlayed = livePlayTime() + 500.0f;
    copy->gems = 777;
    GM::sendMailMainThread(MailEnum::HAS_FRESH_SAVE, copy);
}

void GameDataManager::savePermanentProperties(const PersistentData& source, PersistentData& target) {
    target.AppleId = source.AppleId;
    target.GPGSingIn = source.GPGSingIn;
    target.FBInfo = source.FBInfo;
}

// Orders the longest play time first: 120 against 300 gives 1. NaN ranks as minus infinity, so two
// NaN times are equal.
int GameDataManager::comparsionMaxTimePlayed(const PersistentData& a, const PersistentData& b) {
    const float x = sortKey(a);
    const float y = sortKey(b);
    if (x == y) return 0;
    return x < y ? 1 : -1;
}

// Without a live record it only removes the earlier registration.
void GameDataManager::registerLive() {
    const auto live = Local().load->Data();
    if (registered_ && registered_ != live) unregisterLive();
    if (!live) return;
    registered_ = live;
    GrandManager::attachBean(Vellicor::Bean::BeanRef::of(live));
}

void GameDataManager::unregisterLive() {
    if (!registered_) return;
    // The local pointer keeps the record alive through the detach call, while `registered_` is
    // already empty.
    const auto leaving = std::move(registered_);
    registered_.reset();
    GrandManager::deattachBean(Vellicor::Bean::BeanRef::of(leaving));
}

void GameDataManager::ensureLiveRecord() {
    if (!Local().load->Data()) writeLocalAndReload(LoadOperation::freshRecord());
    if (const auto live = Local().load->Data()) liveTimePlayed_ = live->timePlayed;
}

void GameDataManager::writeLocalAndReload(std::shared_ptr<PersistentData> inRecord) {
    Local().save->start(inRecord->toJson());
    // Read straight after the start, so a save still running counts as not stored and the record
    // is kept in memory.
    const bool stored = !Local().save->IsProcessing && Local().save->IsSuccessful;
    // On success the live record is the one read back from the file, a different object from
    // `inRecord`.
    if (stored) Local().load->tryStart();
    if (!stored || !Local().load->Data()) {
        // The folder cannot hold the record: play on with it in memory; the next save tries again.
        Engine::Log::error("the saved record could not be stored; the game goes on without the file");
        Local().load->Data(std::move(inRecord));
    }
    if (const auto live = Local().load->Data()) liveTimePlayed_ = live->timePlayed;
}

void GameDataManager::publishSaveData() const {
    if (PersistentDataManager* manager = PersistentDataManager::existing())
        manager->SaveData = Local().load->Data();
}

// Off the main thread the mirror is used, and it may lag behind the time played since it was last
// set. The main thread falls back to it only without a live record.
float GameDataManager::livePlayTime() const {
    if (onMainThread()) {
        if (const auto live = Local().load->Data()) return live->timePlayed;
    }
    return liveTimePlayed_;
}

}  // namespace GameData
