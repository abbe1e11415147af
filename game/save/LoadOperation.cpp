/*
 * Turns a stored JSON text into a usable record: it checks the size, creates a fresh record, reads
 * the text over it and then normalises the values. A caller can take the resulting record directly
 * or have it published as this operation's copy, which is swapped under the lock. Skipped values
 * and repairs do not fail a read; they are logged in shortened form and reported through an
 * optional flag.
 */
#include "game/save/LoadOperation.h"

#include <fmt/format.h>

#include "game/save/PersistentData.h"
#include "game/save/PersistentDataNormaliser.h"
#include "platform/io/Json.h"
#include "platform/log/Log.h"

namespace GameData::Controllers::Operations {
namespace {

using Vellicor::Models::PersistentData;

// One log line however many entries there are.
std::string summary(const std::vector<std::string>& inEntries) {
    constexpr std::size_t shown = 8;
    std::string text;
    for (std::size_t i = 0; i < inEntries.size() && i < shown; ++i) {
        if (i > 0) text += "; ";
        text += inEntries[i];
    }
    // Eleven entries give the first eight and then "; and 3 more". The test above keeps the
    // unsigned subtraction from wrapping.
    if (inEntries.size() > shown) text += fmt::format("; and {} more", inEntries.size() - shown);
    return text;
}

}  // namespace

LoadOperation::LoadOperation(Callback inCallback) : Operation(TypeOperation::LOAD, std::move(inCallback)) {}

std::shared_ptr<PersistentData> LoadOperation::Data() const {
    // The shared pointer is copied under the lock, so the caller's record stays alive even if
    // another thread replaces the copy right afterwards.
    const std::lock_guard lock(_lock);
    return _data;
}

void LoadOperation::Data(std::shared_ptr<PersistentData> inData) {
    const std::lock_guard lock(_lock);
    _data = std::move(inData);
}

std::shared_ptr<PersistentData> LoadOperation::freshRecord() {
    auto record = std::make_shared<PersistentData>();
    record->init();
    return record;
}

bool LoadOperation::isReadableText(std::string_view inJson) {
    if (inJson.empty() || inJson.size() > MAX_TEXT_BYTES) return false;
    const auto start = inJson.find_first_not_of(" \t\r\n");
    // A record is a JSON object, so a valid array or bare number is refused, and so is a text of
    // nothing but whitespace.
    if (start == std::string_view::npos || inJson[start] != '{') return false;
    return Engine::Json::isValid(inJson);  // also refuses texts nested too deep
}

std::shared_ptr<PersistentData> LoadOperation::readRecord(std::string_view inJson, std::string& outFailure,
                                                          bool* outRepaired) {
    // Reset before the first return, so a failed read leaves false and not the caller's old value.
    if (outRepaired) *outRepaired = false;
    if (inJson.empty()) {
        outFailure = "Json is empty";
        return nullptr;
    }
    if (inJson.size() > MAX_TEXT_BYTES) {
        outFailure = fmt::format("a text of {} bytes is no saved record", inJson.size());
        return nullptr;
    }
    auto record = freshRecord();
    Engine::Json::ReadReport report;
    if (!Engine::Json::read(inJson, *record, &report)) {
        outFailure = report.error;
        return nullptr;
    }
    if (!report.skipped.empty())
        Engine::Log::warning("saved record: {} values not usable: {}", report.skipped.size(),
                             summary(report.skipped));
    const auto changes = Vellicor::Models::PersistentDataNormaliser::normalise(*record);
    if (!changes.empty())
        Engine::Log::warning("saved record repaired: {} changes: {}", changes.size(), summary(changes));
    if (outRepaired) *outRepaired = !report.skipped.empty() || !changes.empty();
    // Set only once reading and normalising are done. The fresh record that jsonToData puts in
    // place of a corrupt text therefore keeps false.
    record->infoLoaded.IsLoaded = true;
    return record;
}

bool LoadOperation::jsonToData(std::string_view inJson) {
    std::string failure;
    auto record = readRecord(inJson, failure);
    const bool ok = record != nullptr;
    if (!ok) {
        Engine::Log::warning("Persistent data corrupted: {}", failure);
        record = freshRecord();
    }
    // The copy is replaced on failure too, so a record from an earlier call does not survive a
    // corrupt text.
    Data(std::move(record));
    return ok;
}

}  // namespace GameData::Controllers::Operations
