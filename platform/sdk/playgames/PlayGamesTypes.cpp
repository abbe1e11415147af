/*
 * Turns the snapshot and selection statuses into fixed English names, through one switch per
 * overload of toString.
 */
#include "platform/sdk/playgames/PlayGamesTypes.h"

namespace Engine {

// The returned pointer is to a string literal, so it stays valid for the whole run and must not be
// freed.
const char* toString(SnapshotStatus status) {
    switch (status) {
        case SnapshotStatus::Success:
            return "Success";
        case SnapshotStatus::NotAuthenticated:
            return "NotAuthenticated";
        case SnapshotStatus::NotConfigured:
            return "NotConfigured";
        case SnapshotStatus::BadName:
            return "BadName";
        case SnapshotStatus::NotOpen:
            return "NotOpen";
        case SnapshotStatus::InternalError:
            return "InternalError";
    }
    // Reached only by a number outside the enum, such as one cast from an integer; 99 gives
    // "Unknown".
    return "Unknown";
}

const char* toString(SelectStatus status) {
    switch (status) {
        case SelectStatus::Picked:
            return "Picked";
        case SelectStatus::Created:
            return "Created";
        case SelectStatus::Canceled:
            return "Canceled";
        case SelectStatus::NotAuthenticated:
            return "NotAuthenticated";
        case SelectStatus::InternalError:
            return "InternalError";
    }
    return "Unknown";
}

}  // namespace Engine
