/*
 * Keeps the record's text as bytes in a Play Games saved game, if the live record's `GPGSingIn`
 * flag is set. A load runs in steps across callbacks: sign in, fetch the bytes, parse them in
 * `onBytes`, publish the record and stop. A save skips the sign-in call and writes at once. Every
 * callback tests `alive_` before it touches its operation.
 */
#include "game/save/GPGController.h"

#include <chrono>
#include <cmath>

#include "core_library/googleplaygames/GPGService.h"
#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/log/Log.h"

namespace GameData::Controllers {

using com::tamblix::googleplaygames::GPGService;

namespace {

bool signedIn() {
    const auto live = GameDataManager::LocalData();
    return live && live->GPGSingIn;
}

// Seconds to whole milliseconds: 1.5 gives 1500. Zero, negative, infinite and NaN times give 0.
std::chrono::milliseconds playedTime(float inSeconds) {
    if (!std::isfinite(inSeconds) || inSeconds <= 0.0f) return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(std::llround(static_cast<double>(inSeconds) * 1000.0));
}

}  // namespace

GPGController::GPGController(StorageCallback inCallback) : AGameDataController(std::move(inCallback)) {
    load = std::make_unique<Load>(*this, operationCallback());
    save = std::make_unique<Save>(*this, operationCallback());
}

void GPGController::trySave(std::string json, float inDataTimePlayed) {
    // The cast holds because the constructor puts a `Save` into `save`; the base `start` would not
    // carry the play time.
    static_cast<Save&>(*save).start(std::move(json), inDataTimePlayed);
}

void GPGController::Load::operation() {
    if (!signedIn()) return stop(false);
    // A weak pointer, so that a waiting answer does not itself keep the flag alive after
    // `shutdown`.
    std::weak_ptr<bool> alive = owner_.alive_;
    GPGService::Inst().SignIn([this, alive](bool inSignedIn) {
        if (alive.expired()) return;
        if (!inSignedIn) {
            Engine::Log::info("GPGService.inst().signIn false");
            return stop(false);
        }
        GPGService::Inst().Load(fileNameGPG, [this, alive](std::optional<std::vector<std::uint8_t>> inBytes) {
            if (!alive.expired()) onBytes(inBytes);
        });
    });
}

void GPGController::Load::onBytes(const std::optional<std::vector<std::uint8_t>>& inBytes) {
    if (!inBytes || inBytes->empty()) {
        Engine::Log::info("inBytes.Length = 0");
        return stop(false);
    }
    const std::string_view text(reinterpret_cast<const char*>(inBytes->data()), inBytes->size());
    std::string failure;
    auto record = readRecord(text, failure);
    if (!record) {
        Engine::Log::warning("Persistent data corrupted GPGSingIn");
        Engine::Log::info("GPGController: {}", failure);
        // The copy becomes a fresh record, but the load still counts as failed, so no fresh-save
        // mail follows.
        Data(freshRecord());
        return stop(false);
    }
    record->infoLoaded.tag = Vellicor::Models::SocialTag::gps_server;
    Data(std::move(record));
    stop(true);
}

void GPGController::Save::start(std::string inJson, float inTimePlayed) {
    // Claimed before the fields are written: a refused call leaves the text and time of the
    // running save as they were.
    if (!claim()) return;
    _json = std::move(inJson);
    timePlayed_ = inTimePlayed;
    run();
}

void GPGController::Save::operation() {
    if (!signedIn()) return stop(false);
    std::weak_ptr<bool> alive = owner_.alive_;
    // The text as it is (UTF-8): names the player typed must come back unchanged.
    std::vector<std::uint8_t> bytes(_json.begin(), _json.end());
    GPGService::Inst().Save(
        fileNameGPG, std::move(bytes),
        [this, alive](bool inSaved) {
            if (!alive.expired()) stop(inSaved);
        },
        playedTime(timePlayed_));
}

}  // namespace GameData::Controllers
