#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// How a saved-games request ended.
enum class SnapshotStatus : std::int32_t {
    Success = 0,
    NotAuthenticated = 1,
    NotConfigured = 2,  // the client was not initialised with saved games
    BadName = 3,        // a name that cannot be a snapshot's
    NotOpen = 4,        // the snapshot was not opened, or was already committed
    InternalError = 5,
};

// How the selection screen was left.
enum class SelectStatus : std::int32_t {
    Picked = 0,
    Created = 1,  // the player asked for a new snapshot; its metadata has no file name yet
    Canceled = 2,
    NotAuthenticated = 3,
    InternalError = 4,
};

// Which version wins when two devices wrote the same snapshot.
enum class ConflictResolution : std::int32_t {
    LongestPlaytime = 0,
    MostRecentlySaved = 1,
};

enum class DataSource : std::int32_t {
    ReadCacheOrNetwork = 0,
    ReadNetworkOnly = 1,
};

const char* toString(SnapshotStatus status);
const char* toString(SelectStatus status);

// A snapshot as the saved-games service describes it.
struct SnapshotMetadata {
    std::string fileName;
    std::string description;
    std::int64_t playedTimeMillis = 0;
    double lastModifiedUnixSeconds = 0.0;
    std::int64_t version = 0;  // grows with every commit; an open remembers the one it saw

    template <class V>
    void fields(V& v) {
        v("fileName", fileName);
        v("description", description);
        v("playedTimeMillis", playedTimeMillis);
        v("lastModifiedUnixSeconds", lastModifiedUnixSeconds);
        v("version", version);
    }
};

// What a commit changes in the metadata; unset parts are kept.
struct SnapshotMetadataUpdate {
    std::optional<std::string> description;
    std::optional<std::int64_t> playedTimeMillis;
    std::optional<std::vector<std::uint8_t>> coverImagePng;
};

struct PlayGamesConfiguration {
    bool savedGames = false;
    bool debugLog = false;
};

}  // namespace Engine
