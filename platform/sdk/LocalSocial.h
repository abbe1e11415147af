#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/SocialSdk.h"

namespace Engine {

class AnalyticsSdk;

// The social network on a desktop. It holds at most one local account, given by name
// (`signIn("Ann")`, the script's "social signin NAME"); its user id is derived from the name, so the same
// name always signs in as the same user. A sign-in request succeeds while an account is there and reads
// as cancelled otherwise; the graph answers "/me" with the account's first and last name. App events go
// to the analytics sink as the "social" service.
class LocalSocial final : public SocialSdk {
public:
    using Later = std::function<void(std::function<void()> work)>;

    LocalSocial(Later later, std::shared_ptr<AnalyticsSdk> events);

    bool isInitialized() const override { return initialized_; }
    void init(InitCallback onInit, HideCallback onHide) override;
    void activateApp() override {}
    bool isLoggedIn() const override { return loggedIn_; }
    std::string accessTokenUserId() const override;
    std::vector<std::string> grantedPermissions() const override;
    void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginCallback onResult) override;
    void graphGet(const std::string& query, GraphCallback onResult) override;
    void logAppEvent(const std::string& name, std::optional<float> valueToSum) override;

    // The local account (a name of one or more words: the first is the first name, the rest the last);
    // the SDK is not signed in until the game asks for a login.
    void signIn(const std::string& name);
    // Drops the account and its sign-in.
    void signOut();
    bool hasAccount() const { return !accountName_.empty(); }
    // The user id a name signs in as: 15 decimal digits.
    static std::string userIdOf(const std::string& name);

private:
    Later later_;
    std::shared_ptr<AnalyticsSdk> events_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    std::string accountName_;
    std::vector<std::string> permissions_;
};

}  // namespace Engine
