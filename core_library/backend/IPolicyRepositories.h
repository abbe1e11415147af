#pragma once

#include "core_library/backend/PolicyRequest.h"

namespace com::tamblix::backend {

// The consent record store as the backend client and the start-up scenes use it. The game's store keeps
// the record in "/policy.json"; every operation is safe from any thread, and each change is saved as one
// step with it.
class IPolicyRepositories {
public:
    virtual ~IPolicyRepositories() = default;

    // True while consent must be asked: not accepted, or asked again.
    virtual bool needRequest() const = 0;
    // The player accepted on this device: accepted, not yet confirmed, nothing to ask; saved.
    virtual void accepting() = 0;
    virtual void load() = 0;
    virtual void save() = 0;

    // An unconfirmed acceptance is sent, else a refusal while not accepted, else a status query.
    virtual PolicyRequest startupRequest() const = 0;
    // The backend's answers, each saved at once.
    virtual void acceptConfirmed() = 0;
    virtual void rejectConfirmed() = 0;
    virtual void statusReceived(bool acceptedLastPolicy) = 0;
};

}  // namespace com::tamblix::backend
