#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/playgames/PlayGamesTypes.h"
#include "platform/time/DateTime.h"

namespace com::tamblix::googleplaygames {

class GPGService;

// The write flow: opens a snapshot by name (or the one the player picks or creates) and commits the
// bytes with a new description, cover and played time.
class GPGSave {
public:
    using SaveCallback = std::function<void(bool saved)>;

    static constexpr int COVER_SIZE = 32;

    explicit GPGSave(GPGService& inService) : service_(inService) {}

    void Save(std::optional<std::string> inFilename, std::vector<std::uint8_t> inData,
              SaveCallback inCallback, std::chrono::milliseconds inPlayedTime);

    // "Saved Game at " and the local date and time as the device writes it by default.
    static std::string description(Engine::DateTime inLocal);
    // The name of a snapshot created in the selection screen: "save" and the local time's binary value.
    static std::string newSnapshotName(double inUnixSeconds);

    std::vector<std::uint8_t> data;
    bool isFinish = false;
    // The callback of the latest write; each write still answers its own caller.
    SaveCallback callback;

private:
    struct Flow {
        std::vector<std::uint8_t> data;
        SaveCallback callback;
        std::chrono::milliseconds playedTime;
    };

    void start(std::optional<std::string> inFilename, std::shared_ptr<Flow> inFlow);
    void openAndCommit(const std::string& inFilename, std::shared_ptr<Flow> inFlow);
    void commit(Engine::SnapshotMetadata inSnapshot, std::shared_ptr<Flow> inFlow);
    void select(std::shared_ptr<Flow> inFlow);
    void end(const std::shared_ptr<Flow>& inFlow, bool inSaved);

    GPGService& service_;
};

}  // namespace com::tamblix::googleplaygames
