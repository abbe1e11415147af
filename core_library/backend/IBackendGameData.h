#pragma once

#include <string>

namespace com::tamblix::backend {

// What the backend client reads from the game: the live saved record's ids and the game's date
// function. The game sets it once its saved record exists; until then the ids are empty and the date
// comes from the engine's clock. Called on the thread that sends the request.
class IBackendGameData {
public:
    virtual ~IBackendGameData() = default;
    // The social-network user id of the live saved record (empty when signed out).
    virtual std::string socialUserId() const = 0;
    virtual std::string appleId() const = 0;
    // The current UTC time as seconds since 1970-01-01.
    virtual double secondsSince1970() const = 0;
};

}  // namespace com::tamblix::backend
