/*
 * Links the game to a social-network account through the SDK. Awake initialises the SDK, and
 * InitiateFBLogin either adopts an existing session or asks for a login; both routes write the
 * user id into the live record, if there is one, and end in reloadWithSignIn. The SDK answers
 * through callbacks, so the work continues in InitCallback, AuthCallback and NameCallBack. Update
 * copies the ids to BackendGameData for the backend client.
 */
#include "services/social/FacebookManager.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "game/framework/KeptSingleton.h"
#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/social/BackendGameData.h"

FacebookManager* FacebookManager::instance = nullptr;

namespace {

Engine::SocialSdk& sdk() {
    return Engine::SdkHost::ensure().social();
}

}  // namespace

std::string FacebookManager::CapName(std::string_view name) {
    if (name.size() <= MAX_NAME_BYTES) return std::string(name);
    // name[end] is the first byte to be dropped. If a two-byte character sits at bytes 63 and 64,
    // name[64] is a continuation byte, end moves back to 63, and the whole character goes.
    std::size_t end = MAX_NAME_BYTES;
    // Back off continuation bytes so a character is never cut in half.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return std::string(name.substr(0, end));
}

std::optional<std::string> FacebookManager::NameOf(const nlohmann::json* value) {
    if (!value || !value->is_string()) return std::nullopt;
    return CapName(value->get_ref<const std::string&>());
}

FacebookManager& FacebookManager::ensure() {
    if (instance) return *instance;
    return Engine::Runtime::current().createObject(OBJECT_NAME).AddComponent<FacebookManager>();
}

void FacebookManager::Awake() {
    // False means another instance already holds the place, so this copy must not start the SDK.
    if (!Vellicor::Managers::KeptSingleton::claim(instance, *this, "More than one FB manager in the scene"))
        return;
    Engine::SocialSdk& social = sdk();
    if (social.isInitialized()) {
        isInitialized = true;
        social.activateApp();
        return;
    }
    // The callbacks hold a ref, not a bare this, because the component may be gone when the SDK
    // answers; get() is tested before use.
    social.init(
        [self = ref<FacebookManager>()] {
            if (FacebookManager* fb = self.get()) fb->InitCallback();
        },
        [self = ref<FacebookManager>()](bool shown) {
            if (FacebookManager* fb = self.get()) fb->OnHideGame(shown);
        });
}

void FacebookManager::Update() {
    // The backend client sends the ids with every upload, from its own thread.
    if (const auto data = GameData::GameDataManager::LocalData())
        BackendGameData::publish(data->FBInfo.isLoggedIn ? data->FBInfo.userId : std::string(),
                                 data->AppleId);
}

void FacebookManager::OnDestroy() {
    Vellicor::Managers::KeptSingleton::release(instance, *this);
}

void FacebookManager::InitCallback() {
    Engine::SocialSdk& social = sdk();
    if (!social.isInitialized()) {
        Engine::Log::error("Failed to Initialize the Facebook SDK");
        return;
    }
    isInitialized = true;
    social.activateApp();
    const auto data = GameData::GameDataManager::LocalData();
    // An earlier sign-in is restored from the record, without asking the SDK for its token.
    if (data && data->FBInfo.isLoggedIn) {
        isLoggedIn = true;
        userId = data->FBInfo.userId;
    }
}

void FacebookManager::OnHideGame(bool /*isGameShown*/) {}

void FacebookManager::InitiateFBLogin() {
    Engine::SocialSdk& social = sdk();
    if (social.isLoggedIn()) {
        Engine::Log::info("ZORV FB getting...");
        userId = social.accessTokenUserId();
        Engine::Log::info("ZORV FB getted");
        Engine::Log::info("ZORV FB userId:{}", userId);
        if (const auto data = GameData::GameDataManager::LocalData()) {
            data->FBInfo.userId = userId;
            data->FBInfo.isLoggedIn = true;
        }
        reloadWithSignIn();
        return;
    }
    AnalyticsManager::Log::FBLoginTry();
    social.logInWithReadPermissions({"public_profile", "email"},
                                    [self = ref<FacebookManager>()](const Engine::SocialSdk::LoginResult& r) {
                                        if (FacebookManager* fb = self.get()) fb->AuthCallback(r);
                                    });
}

void FacebookManager::AuthCallback(const Engine::SocialSdk::LoginResult& result) {
    // Both the reply and the SDK must report a login. A failed login ends in the same log line as
    // a cancelled one.
    if (result.loggedIn && sdk().isLoggedIn()) {
        OnLoggedIn();
        return;
    }
    Engine::Log::info("User cancelled login");
}

void FacebookManager::OnLoggedIn() {
    Engine::SocialSdk& social = sdk();
    isLoggedIn = social.isLoggedIn();
    const auto data = GameData::GameDataManager::LocalData();
    if (data) data->FBInfo.isLoggedIn = true;
    AnalyticsManager::Log::FBLoginSuccess();
    userId = social.accessTokenUserId();
    if (data) data->FBInfo.userId = userId;
    for (const std::string& permission : social.grantedPermissions())
        Engine::Log::info("{}", permission);
    // The reply is not waited for: the names may arrive after the reload has begun, so the sign-in
    // does not depend on them.
    social.graphGet("/me?fields=first_name,last_name",
                    [self = ref<FacebookManager>()](const std::string& raw) {
                        if (FacebookManager* fb = self.get()) fb->NameCallBack(raw);
                    });
    reloadWithSignIn();
}

void FacebookManager::NameCallBack(const std::string& rawText) {
    Engine::Log::info("{}", rawText);
    // With exceptions off, bad JSON gives a discarded value, which fails the object test, so the
    // names stay unchanged.
    const nlohmann::json body = nlohmann::json::parse(rawText, nullptr, false);
    if (!body.is_object()) return;
    // The replace handler keeps dump from throwing on invalid UTF-8.
    Engine::Log::info("{}", body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    const auto field = [&body](const char* key) -> const nlohmann::json* {
        const auto it = body.find(key);
        return it == body.end() ? nullptr : &*it;
    };
    const std::optional<std::string> first = NameOf(field("first_name"));
    const std::optional<std::string> last = NameOf(field("last_name"));
    if (!first || !last)
        Engine::Log::warning("Social profile: a name is missing or not a text; it is not kept");
    // The record that is live now, which may be the reloaded one.
    const auto data = GameData::GameDataManager::LocalData();
    // The two names are kept independently: a reply with only last_name leaves userName and
    // firstName as they were.
    if (first) {
        userName = *first;
        if (data) data->FBInfo.firstName = *first;
    }
    if (last && data) data->FBInfo.lastName = *last;
}

void FacebookManager::LogAdWatchedEvent() {
    Engine::SocialSdk& social = sdk();
    for (const char* name : {"ad_watched", "Mobile App Credit Spend", "Mobile App Purchase"})
        social.logAppEvent(name, std::nullopt);
}

void FacebookManager::LogPurchaseSuccessful(const std::string& bundle_id, float /*itemPrice*/,
                                            const std::string& /*currency*/) {
    // The value reported comes from PurchaseValue for the bundle id; the price and currency passed
    // in are not used.
    sdk().logAppEvent("purchase_successful", static_cast<float>(AnalyticsManager::PurchaseValue(bundle_id)));
}

// The SDK's session is not ended here, so a later InitiateFBLogin adopts it if the SDK still
// reports a login.
void FacebookManager::SignOut() {
    isLoggedIn = false;
    userId.clear();
    userName.clear();
    if (const auto data = GameData::GameDataManager::LocalData()) {
        data->FBInfo = {};
        if (GameData::GameDataManager* coordinator = GameData::GameDataManager::Inst())
            coordinator->save(true);
    }
}

void FacebookManager::reloadWithSignIn() {
    if (GameData::GameDataManager* coordinator = GameData::GameDataManager::Inst()) {
        // Saving comes first because the reload reads the storages again, and a sign-in held only
        // in memory could be lost. The loader scene is opened even when there is no coordinator.
        coordinator->save(true);
        coordinator->reload();
    }
    Engine::SceneManager::LoadScene("SceneLoader");
}
