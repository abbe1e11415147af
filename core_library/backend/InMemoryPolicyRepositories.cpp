/*
 * Keeps the consent decision in three flags under one mutex, so readers see each change whole.
 * accepting() marks an acceptance the backend has yet to confirm, startupRequest() turns the flags
 * into the next request, and the backend's answers update them.
 */
#include "core_library/backend/InMemoryPolicyRepositories.h"

namespace com::tamblix::backend {

bool InMemoryPolicyRepositories::needRequest() const {
    std::lock_guard lock(mutex_);
    return !accept_ || needRequest_;
}

void InMemoryPolicyRepositories::accepting() {
    std::lock_guard lock(mutex_);
    accept_ = true;
    accepting_ = true;
    needRequest_ = false;
}

PolicyRequest InMemoryPolicyRepositories::startupRequest() const {
    std::lock_guard lock(mutex_);
    // Tested first: a pending acceptance also has accept_ set and would otherwise go out as a
    // status query.
    if (accepting_) return PolicyRequest::Accept;
    return accept_ ? PolicyRequest::Status : PolicyRequest::Reject;
}

void InMemoryPolicyRepositories::acceptConfirmed() {
    std::lock_guard lock(mutex_);
    accepting_ = false;
}

void InMemoryPolicyRepositories::rejectConfirmed() {
    std::lock_guard lock(mutex_);
    accept_ = false;
    needRequest_ = true;
}

void InMemoryPolicyRepositories::statusReceived(bool acceptedLastPolicy) {
    std::lock_guard lock(mutex_);
    needRequest_ = !acceptedLastPolicy;
}

}  // namespace com::tamblix::backend
