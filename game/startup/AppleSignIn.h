#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

// Sign in with Apple. The service does not exist on this platform, so every sign-in ends in an error,
// told on a later frame, never inside the call.
class AppleSignIn final : public Engine::Component {
public:
    // What a sign-in or a credential query gives back.
    struct Result {
        int credentialState = 0;  // 0 revoked, 1 authorised, 2 not found
        std::string userId;
        std::string email;
        std::string displayName;
        std::string identityToken;
        std::string error;  // empty on success
        int detectionStatus = 0;
    };
    using Callback = std::function<void(const Result& result)>;

    static constexpr const char* unavailable = "Sign in with Apple is not available on this platform";

    void SignIn(Callback onLogin, Callback onError);
    void GetCredentialState(const std::string& userId, Callback onState);
};
