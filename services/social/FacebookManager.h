#pragma once

#include <string>

#include "platform/core/Component.h"

// The social-network login. One instance, reached through `instance`, kept across scene loads; a second
// copy destroys itself. The social network's SDK is not connected yet, so a login request is only logged.
class FacebookManager final : public Engine::Component {
public:
    static FacebookManager* instance;

    bool isInitialized = false;
    bool isLoggedIn = false;
    std::string userId;
    std::string userName;

    // Signs in, or adopts the SDK's current sign-in.
    void InitiateFBLogin();

    void Awake() override;
    void OnDestroy() override;
};
