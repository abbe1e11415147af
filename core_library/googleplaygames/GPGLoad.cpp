/*
 * Reads a saved game through a chain of asynchronous Play Games calls. Load wraps the caller's
 * callback in a Flow that travels through start, an optional select, and openAndRead. Success and
 * failure both arrive at end, which updates the public state and passes the answer to
 * service_.later. The callbacks hold the Flow by shared_ptr but this object by plain pointer, so
 * it must still exist when they run.
 */
#include "core_library/googleplaygames/GPGLoad.h"

#include <utility>

#include "core_library/googleplaygames/GPGService.h"
#include "platform/log/Log.h"

namespace com::tamblix::googleplaygames {

using Engine::SelectStatus;
using Engine::SnapshotMetadata;
using Engine::SnapshotStatus;

void GPGLoad::Load(std::optional<std::string> inFilename, BytesCallback inCallBack) {
    // Copied here before the move below gives the callback to the flow, which is the one that gets
    // answered.
    callback = inCallBack;
    isFinish = false;
    start(std::move(inFilename), std::make_shared<Flow>(Flow{std::move(inCallBack)}));
}

// Entered twice when the player picks: first without a name, then from select with the chosen one,
// so authentication is checked again after the selection screen.
void GPGLoad::start(std::optional<std::string> inFilename, std::shared_ptr<Flow> inFlow) {
    const bool authenticated = service_.authenticated();
    Engine::Log::info("GPG load authenticated: {}", authenticated ? "True" : "False");
    if (!authenticated) return end(inFlow, std::nullopt);
    if (inFilename) return openAndRead(*inFilename, std::move(inFlow));
    select(std::move(inFlow));
}

void GPGLoad::openAndRead(const std::string& inFilename, std::shared_ptr<Flow> inFlow) {
    auto onOpen = [this, inFlow](SnapshotStatus status, SnapshotMetadata snapshot) {
        Engine::Log::info("GPG load open {}: {}", snapshot.fileName, toString(status));
        if (status != SnapshotStatus::Success) {
            Engine::Log::warning("GPG Error opening game: {}", toString(status));
            return end(inFlow, std::nullopt);
        }
        // A successful open yields only the snapshot's metadata; the bytes need this second
        // request.
        auto onRead = [this, inFlow](SnapshotStatus readStatus, std::vector<std::uint8_t> bytes) {
            Engine::Log::info("GPG load read: {}", toString(readStatus));
            if (readStatus != SnapshotStatus::Success) {
                Engine::Log::warning("GPG Error reading game: {}", toString(readStatus));
                return end(inFlow, std::nullopt);
            }
            end(inFlow, std::move(bytes));
        };
        service_.playGames().read(
            std::move(snapshot),
            service_.relay<SnapshotStatus, std::vector<std::uint8_t>>(std::move(onRead)));
    };
    service_.playGames().open(inFilename, Engine::DataSource::ReadCacheOrNetwork,
                              Engine::ConflictResolution::LongestPlaytime,
                              service_.relay<SnapshotStatus, SnapshotMetadata>(std::move(onOpen)));
}

void GPGLoad::select(std::shared_ptr<Flow> inFlow) {
    auto onSelect = [this, inFlow](SelectStatus status, SnapshotMetadata snapshot) {
        Engine::Log::info("GPG load select: {}", toString(status));
        // Any status but Picked ends the load with nullopt.
        if (status != SelectStatus::Picked) {
            Engine::Log::warning("GPG Error selecting save game: {}", toString(status));
            return end(inFlow, std::nullopt);
        }
        // The name is set from here on, so start goes to openAndRead and does not show the screen
        // again.
        start(snapshot.fileName, inFlow);
    };
    service_.playGames().showSelectUI("Select saved game to load", 4, false, false,
                                      service_.relay<SelectStatus, SnapshotMetadata>(std::move(onSelect)));
}

void GPGLoad::end(const std::shared_ptr<Flow>& inFlow, std::optional<std::vector<std::uint8_t>> inData) {
    Engine::Log::info("GPG load end() inData? :{}", inData ? std::to_string(inData->size()) : "null");
    isFinish = true;
    // A failed load leaves the bytes of the last successful one in data. They are copied because
    // the lambda below takes inData itself.
    if (inData) data = *inData;
    // The lambda is mutable so that it can move the bytes into the callback.
    service_.later([flow = inFlow, bytes = std::move(inData)]() mutable {
        if (flow->callback) flow->callback(std::move(bytes));
    });
}

}  // namespace com::tamblix::googleplaygames
