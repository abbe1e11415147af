#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The social network's SDK as the game reaches it. Answers arrive on the main thread on a later frame,
// never inside the call that asked. Main thread only.
class SocialSdk {
public:
    struct LoginResult {
        bool loggedIn = false;
        bool cancelled = false;
        std::string error;
    };
    using InitCallback = std::function<void()>;
    using HideCallback = std::function<void(bool isGameShown)>;
    using LoginCallback = std::function<void(const LoginResult& result)>;
    // The raw text of a graph reply; empty on failure.
    using GraphCallback = std::function<void(const std::string& rawText)>;

    SocialSdk() = default;
    virtual ~SocialSdk() = default;
    SocialSdk(const SocialSdk&) = delete;
    SocialSdk& operator=(const SocialSdk&) = delete;

    virtual bool isInitialized() const = 0;
    virtual void init(InitCallback onInit, HideCallback onHide) = 0;
    virtual void activateApp() = 0;
    virtual bool isLoggedIn() const = 0;
    // The user id of the current access token; empty while signed out.
    virtual std::string accessTokenUserId() const = 0;
    virtual std::vector<std::string> grantedPermissions() const = 0;
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                          LoginCallback onResult) = 0;
    // A GET of the graph interface, e.g. "/me?fields=first_name,last_name".
    virtual void graphGet(const std::string& query, GraphCallback onResult) = 0;
    // An app event by name with an optional value to sum.
    virtual void logAppEvent(const std::string& name, std::optional<float> valueToSum) = 0;
};

}  // namespace Engine
