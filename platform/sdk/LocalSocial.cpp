/*
 * Simulates a social account in two stages: signIn() sets which account exists on the device, and
 * a login request then turns it into a session. The user id, permissions and profile are given out
 * only while that session lasts. Results arrive through later_, and the init and login work
 * captures this, so the object must outlive it.
 */
#include "platform/sdk/LocalSocial.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/sdk/AnalyticsSdk.h"

namespace Engine {

LocalSocial::LocalSocial(Later later, std::shared_ptr<AnalyticsSdk> events)
    : later_(std::move(later)), events_(std::move(events)) {}

void LocalSocial::init(InitCallback onInit, HideCallback /*onHide*/) {
    later_([this, onInit = std::move(onInit)] {
        initialized_ = true;
        if (onInit) onInit();
    });
}

std::string LocalSocial::accessTokenUserId() const {
    return loggedIn_ ? userIdOf(accountName_) : std::string();
}

std::vector<std::string> LocalSocial::grantedPermissions() const {
    // permissions_ may still hold the list of a session that signIn() ended, so loggedIn_ decides.
    return loggedIn_ ? permissions_ : std::vector<std::string>{};
}

void LocalSocial::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                           LoginCallback onResult) {
    later_([this, permissions, onResult = std::move(onResult)] {
        LoginResult result;
        // The account is looked up when the answer runs, so one set after the request still
        // counts. An empty name stands for a player who backed out of the login.
        if (accountName_.empty()) {
            result.cancelled = true;
        } else {
            loggedIn_ = true;
            permissions_ = permissions;
            result.loggedIn = true;
        }
        if (onResult) onResult(result);
    });
}

void LocalSocial::graphGet(const std::string& query, GraphCallback onResult) {
    std::string reply;
    // This is a prefix test, so "/me?fields=id" matches too. Other queries, or no session, give an
    // empty reply.
    if (loggedIn_ && query.rfind("/me", 0) == 0) {
        // Splits at the first space: "Ann Lee Ray" becomes "Ann" and "Lee Ray". A single word is
        // all first name, since substr() with npos takes the whole string.
        const std::size_t space = accountName_.find(' ');
        const std::string first = accountName_.substr(0, space);
        const std::string last = space == std::string::npos ? std::string() : accountName_.substr(space + 1);
        nlohmann::json body{{"first_name", first}, {"last_name", last}, {"id", userIdOf(accountName_)}};
        reply = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // The reply was built at the call, so a sign-out before delivery does not change it.
    later_([onResult = std::move(onResult), reply = std::move(reply)] {
        if (onResult) onResult(reply);
    });
}

void LocalSocial::logAppEvent(const std::string& name, std::optional<float> valueToSum) {
    if (!events_) return;
    std::vector<AnalyticsParameter> parameters;
    // Widened because the parameter's variant has no float. Without a value the event goes out
    // with no parameters.
    if (valueToSum) parameters.push_back({"value_to_sum", static_cast<double>(*valueToSum)});
    events_->logEvent("social", name, parameters);
}

void LocalSocial::signIn(const std::string& name) {
    // Another name ends the running session and needs a new login; repeating the same name keeps
    // it.
    if (name != accountName_) loggedIn_ = false;
    accountName_ = name;
}

void LocalSocial::signOut() {
    accountName_.clear();
    loggedIn_ = false;
    permissions_.clear();
}

std::string LocalSocial::userIdOf(const std::string& name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint64_t hash = 1469598103934665603ull;
    // Read as unsigned char so that bytes above 127 hash alike on every platform; a signed char
    // would be sign-extended and flip the upper bits too.
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // The remainder is at most 899999999999999, so the sum runs from 100000000000000 to
    // 999999999999999 and the id has exactly 15 digits.
    std::string digits = std::to_string(100000000000000ull + hash % 900000000000000ull);
    return digits;
}

}  // namespace Engine
