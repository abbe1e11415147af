/*
 * Loads and saves the record as a text file, with the temp file as the fallback. A load tries the
 * main file, then the temp file, and copies a usable temp file back over the main one. A save
 * checks the text, replaces the file atomically and compares what it reads back. Both end in stop,
 * which sets the result and notifies the callback before operation returns.
 */
#include "game/save/LocalController.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "game/save/PersistentData.h"
#include "platform/io/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace GameData::Controllers {

LocalController::LocalController(StorageCallback inCallback, Engine::Files& inFiles)
    : AGameDataController(std::move(inCallback)),
      files_(inFiles),
      _fileName(inFiles.persistentDataPath() + "/state.json"),
      _tempFileName(inFiles.persistentDataPath() + "/tempState.json") {
    load = std::make_unique<Load>(*this, operationCallback());
    save = std::make_unique<Save>(*this, operationCallback());
}

bool LocalController::Load::readFile(const std::string& inPath, std::string& outText) {
    // Cleared first, so a missing or unreadable file leaves an empty text, which keepAside later
    // skips.
    outText.clear();
    if (!owner_.files_.exists(inPath)) {
        Engine::Log::warning("Persistent data corrupted {}: no file", inPath);
        return false;
    }
    auto text = owner_.files_.read(inPath);
    if (!text) {
        Engine::Log::warning("Persistent data corrupted {}: cannot be read", inPath);
        return false;
    }
    outText = std::move(*text);
    std::string failure;
    bool repaired = false;
    auto record = readRecord(outText, failure, &repaired);
    if (!record) {
        Engine::Log::warning("Persistent data corrupted {}: {}", inPath, failure);
        return false;
    }
    // The first save writes the repaired record over the file: the player's text is kept first.
    if (repaired) keepAside(inPath, outText, "repaired");
    Data(std::move(record));
    return true;
}

void LocalController::Load::keepAside(const std::string& inPath, const std::string& inText,
                                      const char* inWhy) {
    if (inText.empty()) return;
    const auto now = static_cast<std::int64_t>(std::floor(Engine::Clock::current().unixSeconds()));
    std::string aside = fmt::format("{}.bad-{}", inPath, now);
    // The name has a resolution of one second. A second copy within the same second gets the
    // suffix "-2" and a third "-3", so an earlier copy is not overwritten.
    for (int n = 2; owner_.files_.exists(aside); ++n)
        aside = fmt::format("{}.bad-{}-{}", inPath, now, n);
    if (owner_.files_.write(aside, inText))
        Engine::Log::warning("kept the {} {} as {}", inWhy, inPath, aside);
}

void LocalController::Load::operation() {
    IsSuccessful = false;
    std::string stateText;
    std::string tempText;
    bool ok = readFile(owner_._fileName, stateText);
    if (!ok) {
        ok = readFile(owner_._tempFileName, tempText);
        // The record was already published from the temp text; this copy puts the main file back
        // for the next load.
        if (ok) owner_.files_.copy(owner_._tempFileName, owner_._fileName);
    }
    if (!ok) {
        // Both files have been tried by now. A text is still empty if its file was missing or
        // could not be read, and then nothing is kept for it.
        keepAside(owner_._fileName, stateText, "unreadable");
        keepAside(owner_._tempFileName, tempText, "unreadable");
        // Drops a copy left by an earlier run, so a failed load cannot be taken for that older
        // record.
        Data(nullptr);
    }
    stop(ok);
}

void LocalController::Save::operation() {
    const std::string& path = owner_._fileName;
    std::string failure;
    // Checked before the file is touched, so a text that could not be loaded again leaves the
    // stored record as it was.
    if (!Operations::LoadOperation::isReadableText(_json)) {
        failure = "the text is no readable record";
    } else if (!owner_.files_.writeAtomic(path, _json, owner_._tempFileName)) {
        failure = "the file could not be replaced";
    } else {
        // Success needs the file to hold exactly the bytes handed in; a write call that merely
        // returned true is not enough.
        const auto back = owner_.files_.read(path);
        if (!back || *back != _json) failure = "the file does not read back as written";
    }
    const bool ok = failure.empty();
    if (ok)
        Engine::Log::info("Saving data to file: {}", path);
    else
        Engine::Log::error("ERROR!! Saving data to file: {}: {}", path, failure);
    stop(ok);
}

}  // namespace GameData::Controllers
