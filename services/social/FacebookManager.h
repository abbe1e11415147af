#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/sdk/SocialSdk.h"

// The social-network login. One instance, reached through `instance`, kept across scene loads; a second
// copy destroys itself. A sign-in stores the network's user id and names in the live record, saves
// locally and goes back to the loader, so the save storage keyed by that id can offer its copy. It also
// sends the network's app events for watched ads and purchases.
class FacebookManager final : public Engine::Component {
public:
    static FacebookManager* instance;
    static constexpr const char* OBJECT_NAME = "FacebookManager";
    // The login, made on a kept object when there is none.
    static FacebookManager& ensure();
    // Longest first or last name kept, in bytes (cut at a character boundary).
    static constexpr std::size_t MAX_NAME_BYTES = 64;

    bool isInitialized = false;
    bool isLoggedIn = false;
    std::string userId;
    std::string userName;

    // Signs in, or adopts the SDK's current sign-in.
    void InitiateFBLogin();
    void LogAdWatchedEvent();
    void LogPurchaseSuccessful(const std::string& bundle_id, float itemPrice, const std::string& currency);
    // Forgets the sign-in in the live record and saves locally (testers' disconnect, "social signout").
    void SignOut();

    // The SDK's callbacks.
    void InitCallback();
    void OnHideGame(bool isGameShown);
    void AuthCallback(const Engine::SocialSdk::LoginResult& result);
    void NameCallBack(const std::string& rawText);
    void OnLoggedIn();

    // A name from the social profile as the record keeps it: a string, cut to MAX_NAME_BYTES; nullopt for
    // anything else.
    static std::optional<std::string> NameOf(const nlohmann::json* value);
    static std::string CapName(std::string_view name);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Saves locally, loads every storage again and goes back to the loader.
    void reloadWithSignIn();
};
