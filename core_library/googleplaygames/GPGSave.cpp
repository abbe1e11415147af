/*
 * Writes a saved game through a chain of asynchronous Play Games calls. Save puts the bytes,
 * callback and played time in a Flow, which start sends either straight to openAndCommit or first
 * through select for a name; commit then writes the bytes with fresh metadata. Success and failure
 * both arrive at end, which sets isFinish and passes the result to service_.later. The callbacks
 * hold this object by plain pointer, so it must still exist when they run.
 */
#include "core_library/googleplaygames/GPGSave.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core_library/googleplaygames/CoverImage.h"
#include "core_library/googleplaygames/GPGService.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace com::tamblix::googleplaygames {

using Engine::SelectStatus;
using Engine::SnapshotMetadata;
using Engine::SnapshotStatus;

void GPGSave::Save(std::optional<std::string> inFilename, std::vector<std::uint8_t> inData,
                   SaveCallback inCallback, std::chrono::milliseconds inPlayedTime) {
    // The public members take copies before the arguments are moved into the flow. A second Save
    // overwrites these members but not the first one's flow, so the first still commits its own
    // bytes.
    data = inData;
    callback = inCallback;
    isFinish = false;
    start(std::move(inFilename),
          std::make_shared<Flow>(Flow{std::move(inData), std::move(inCallback), inPlayedTime}));
}

std::string GPGSave::description(Engine::DateTime inLocal) {
    // Hours 0 and 12 both give 12, told apart by AM and PM; hour 15 gives 3 PM.
    const int hour12 = inLocal.Hour() % 12 == 0 ? 12 : inLocal.Hour() % 12;
    return fmt::format("Saved Game at {}/{}/{} {}:{:02}:{:02} {}", inLocal.Month(), inLocal.Day(),
                       inLocal.Year(), hour12, inLocal.Minute(), inLocal.Second(),
                       inLocal.Hour() < 12 ? "AM" : "PM");
}

std::string GPGSave::newSnapshotName(double inUnixSeconds) {
    // The binary form of a local date: its UTC ticks with the "local" kind bit on top.
    constexpr std::uint64_t localKind = 0x8000000000000000u;
    // Rounded to a whole tick, so the fraction of a second also goes into the name.
    const auto utcTicks = static_cast<std::uint64_t>(
        Engine::DateTime::UnixEpochTicks + std::llround(inUnixSeconds * Engine::DateTime::TicksPerSecond));
    // The top bit makes the signed value negative, so the name reads "save-" followed by digits.
    return "save" + std::to_string(static_cast<std::int64_t>(utcTicks | localKind));
}

// Serves both a direct save and the return from select, so authentication is checked again once
// the player has chosen. Without a sign-in the save ends with false and opens nothing.
void GPGSave::start(std::optional<std::string> inFilename, std::shared_ptr<Flow> inFlow) {
    const bool authenticated = service_.authenticated();
    Engine::Log::info("GPG save authenticated: {}", authenticated ? "True" : "False");
    if (!authenticated) return end(inFlow, false);
    if (inFilename) return openAndCommit(*inFilename, std::move(inFlow));
    select(std::move(inFlow));
}

void GPGSave::openAndCommit(const std::string& inFilename, std::shared_ptr<Flow> inFlow) {
    auto onOpen = [this, inFlow](SnapshotStatus status, SnapshotMetadata snapshot) {
        Engine::Log::info("GPG save open {}: {}", snapshot.fileName, toString(status));
        // A failed open ends the save here, before anything is committed.
        if (status != SnapshotStatus::Success) {
            Engine::Log::warning("GPG Error saving game: {}", toString(status));
            return end(inFlow, false);
        }
        commit(std::move(snapshot), inFlow);
    };
    // LongestPlaytime settles conflicts by played time, which is why commit has to record the
    // value given to Save.
    service_.playGames().open(inFilename, Engine::DataSource::ReadCacheOrNetwork,
                              Engine::ConflictResolution::LongestPlaytime,
                              service_.relay<SnapshotStatus, SnapshotMetadata>(std::move(onOpen)));
}

// Needs the snapshot that open returned. The description takes its time from the clock here, at
// the commit, and not from the moment Save was called.
void GPGSave::commit(SnapshotMetadata inSnapshot, std::shared_ptr<Flow> inFlow) {
    Engine::SnapshotMetadataUpdate update;
    // The record's own play time, so that the longest-played version wins a conflict.
    update.playedTimeMillis = inFlow->playedTime.count();
    update.description = description(service_.clock().localNow());
    update.coverImagePng = CoverImage::blankPng(COVER_SIZE, COVER_SIZE);
    // Only a successful commit reports true to the caller; the opened snapshot alone does not
    // count as a save.
    auto onCommit = [this, inFlow](SnapshotStatus status, SnapshotMetadata written) {
        Engine::Log::info("GPG save commit {}: {}", written.fileName, toString(status));
        if (status != SnapshotStatus::Success) {
            Engine::Log::warning("GPG Error saving game: {}", toString(status));
            return end(inFlow, false);
        }
        Engine::Log::info("GPG Game {} written", written.description);
        end(inFlow, true);
    };
    service_.playGames().commit(std::move(inSnapshot), std::move(update), inFlow->data,
                                service_.relay<SnapshotStatus, SnapshotMetadata>(std::move(onCommit)));
}

void GPGSave::select(std::shared_ptr<Flow> inFlow) {
    auto onSelect = [this, inFlow](SelectStatus status, SnapshotMetadata snapshot) {
        Engine::Log::info("GPG save select: {}", toString(status));
        // Unlike a load, a save also accepts Created, for which the player need not have picked an
        // existing snapshot.
        if (status != SelectStatus::Picked && status != SelectStatus::Created) {
            Engine::Log::warning("GPG Error selecting save game: {}", toString(status));
            return end(inFlow, false);
        }
        Engine::Log::info("GPG opening saved game:  {}", snapshot.fileName);
        std::string name = snapshot.fileName;
        // The empty name decides this, not the status: a snapshot that already has a name keeps
        // it, and otherwise the current time supplies one.
        if (name.empty()) name = newSnapshotName(service_.clock().unixSeconds());
        // With a name set, start goes on to openAndCommit, so the selection screen is not shown a
        // second time.
        start(std::move(name), inFlow);
    };
    service_.playGames().showSelectUI("Save game progress", 4, true, true,
                                      service_.relay<SelectStatus, SnapshotMetadata>(std::move(onSelect)));
}

// isFinish turns true at once, while the callback waits for service_.later, so it can read true
// before the caller has its answer. The lambda keeps the flow alive until then.
void GPGSave::end(const std::shared_ptr<Flow>& inFlow, bool inSaved) {
    Engine::Log::info("GPG save end() isSaved? :{}", inSaved ? "True" : "False");
    isFinish = true;
    service_.later([flow = inFlow, inSaved] {
        if (flow->callback) flow->callback(inSaved);
    });
}

}  // namespace com::tamblix::googleplaygames
