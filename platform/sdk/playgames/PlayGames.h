#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/playgames/PlayGamesTypes.h"

namespace Engine {

// The Play Games services as the game uses them: sign-in and saved games (snapshots). Every answer
// comes later, from the service's own thread, never inside the call that asked. A snapshot is opened,
// then read or committed once; a commit over a version that changed since the open keeps both versions
// and the next open resolves them as it was asked to.
class PlayGames {
public:
    using AuthenticateCallback = std::function<void(bool authenticated)>;
    using OpenCallback = std::function<void(SnapshotStatus status, SnapshotMetadata snapshot)>;
    using ReadCallback = std::function<void(SnapshotStatus status, std::vector<std::uint8_t> bytes)>;
    using CommitCallback = std::function<void(SnapshotStatus status, SnapshotMetadata snapshot)>;
    using SelectCallback = std::function<void(SelectStatus status, SnapshotMetadata snapshot)>;

    virtual ~PlayGames() = default;

    virtual void initialize(PlayGamesConfiguration configuration) = 0;
    // Makes this client the game's social platform.
    virtual void activate() = 0;

    // Safe from any thread.
    virtual bool authenticated() const = 0;
    virtual void authenticate(AuthenticateCallback callback) = 0;
    virtual void signOut() = 0;

    virtual void open(std::string fileName, DataSource source, ConflictResolution resolution,
                      OpenCallback callback) = 0;
    virtual void read(SnapshotMetadata snapshot, ReadCallback callback) = 0;
    virtual void commit(SnapshotMetadata snapshot, SnapshotMetadataUpdate update,
                        std::vector<std::uint8_t> bytes, CommitCallback callback) = 0;
    // The selection screen: the player picks one of the newest `maxDisplayed` snapshots, or asks for a
    // new one when `allowCreate`, or leaves.
    virtual void showSelectUI(std::string title, int maxDisplayed, bool allowCreate, bool allowDelete,
                              SelectCallback callback) = 0;
};

}  // namespace Engine
