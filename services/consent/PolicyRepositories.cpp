/*
 * Keeps the player's consent state in memory and mirrors it to a JSON file. load fills it from
 * disk, startupRequest turns it into the request for the backend, and acceptConfirmed,
 * rejectConfirmed and statusReceived fold the answer back in and save it.
 */
#include "services/consent/PolicyRepositories.h"

#include "platform/io/Json.h"
#include "platform/log/Log.h"

namespace Controllers {

using com::tamblix::backend::PolicyRequest;

PolicyRepositories::PolicyRepositories(const std::string& dataPath)
    : files_(dataPath), pathFileName_(files_.persistentDataPath() + FILE_NAME) {}

bool PolicyRepositories::needRequest() const {
    std::lock_guard lock(mutex_);
    return !policyModel_.accept || policyModel_.needRequest;
}

void PolicyRepositories::accepting() {
    std::lock_guard lock(mutex_);
    policyModel_.accept = true;
    policyModel_.accepting = true;
    policyModel_.needRequest = false;
    saveLocked();
}

void PolicyRepositories::load() {
    std::lock_guard lock(mutex_);
    if (!files_.exists(pathFileName_)) return;
    const auto text = files_.read(pathFileName_);
    if (!text) {
        Engine::Log::error("policy not found");
        return;
    }
    if (text->empty()) return;
    if (!Engine::Json::read(*text, policyModel_)) Engine::Log::error("policy data corrupted");
}

void PolicyRepositories::save() {
    std::lock_guard lock(mutex_);
    saveLocked();
}

// The caller must already hold mutex_. The mutex is not recursive, so calling save() from a method
// that holds it would deadlock.
void PolicyRepositories::saveLocked() {
    if (!files_.writeAtomic(pathFileName_, Engine::Json::write(policyModel_)))
        Engine::Log::error("ERROR!! Saving policy");
}

PolicyRequest PolicyRepositories::startupRequest() const {
    std::lock_guard lock(mutex_);
    // The pending flag is tested first because accepting() sets accept as well; the other way
    // round, an unconfirmed acceptance would yield Status instead of Accept.
    if (policyModel_.accepting) return PolicyRequest::Accept;
    return policyModel_.accept ? PolicyRequest::Status : PolicyRequest::Reject;
}

void PolicyRepositories::acceptConfirmed() {
    std::lock_guard lock(mutex_);
    policyModel_.accepting = false;
    saveLocked();
}

void PolicyRepositories::rejectConfirmed() {
    std::lock_guard lock(mutex_);
    policyModel_.accept = false;
    policyModel_.needRequest = true;
    saveLocked();
}

void PolicyRepositories::statusReceived(bool acceptedLastPolicy) {
    std::lock_guard lock(mutex_);
    // accept is left alone: a false answer after an acceptance leaves accept true but sets the
    // flag, so needRequest() returns true.
    policyModel_.needRequest = !acceptedLastPolicy;
    saveLocked();
}

Vellicor::Models::PolicyModel PolicyRepositories::policyModel() const {
    std::lock_guard lock(mutex_);
    return policyModel_;
}

}  // namespace Controllers
