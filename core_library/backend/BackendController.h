#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core_library/backend/AdvertisingInfo.h"
#include "core_library/backend/IAnalyticsEvents.h"
#include "core_library/backend/IBackendGameData.h"
#include "core_library/backend/IPolicyRepositories.h"
#include "core_library/backend/PolicyRequest.h"
#include "core_library/backend/RetryChain.h"
#include "core_library/backend/ServerConfig.h"
#include "core_library/backend/UserIdFile.h"
#include "core_library/common/models/ResponseDto.h"
#include "core_library/gdpk/models/PolicyDto.h"
#include "platform/time/Clock.h"

namespace Engine {
class Device;
class Http;
class Settings;
struct HttpRequest;
}  // namespace Engine

namespace com::tamblix::backend {

class IRequest;
struct ResponseUserDto;

// The client of the maker's backend: the privacy-policy decision and the user id it returns, and the
// upload and download of the saved record. Every request is signed with a "token" header.
//
// Threads: replies are handled on the HTTP client's dispatcher thread and retries are sent from one
// retry thread, so the user id is an atomic, the consent record store guards itself, and callbacks run
// on the dispatcher thread. A failed consent request is retried with a growing, capped pause; a newer
// consent request replaces the pending retry, so only one chain runs. Destroying the client stops the
// retries and drops replies still in flight; do not destroy it from one of its own callbacks, and destroy
// it (Uninstall) before the HTTP client and device it was given.
class BackendController {
public:
    using OnUserIdReceived = std::function<void()>;
    // The text, or nullopt when there is none.
    using TextCallback = std::function<void(std::optional<std::string> text)>;

    struct Timeouts {
        std::chrono::milliseconds standard{3000};
        std::chrono::milliseconds accept{30000};
    };
    struct RetryTiming {
        std::chrono::milliseconds first{5000};  // the pause before the first retry, doubled each time
        std::chrono::milliseconds cap{60000};
    };
    struct Context {
        Engine::Http* http = nullptr;      // null: a client of its own
        Engine::Device* device = nullptr;  // null: a headless device of its own
        std::string dataPath;              // the persistent-data folder; empty: the id is not stored
        ServerConfig server;               // the release entry
        ServerConfig consentServer;        // the older consent client's server and salt
        std::string siteUrl;               // the maker's web site (privacy and terms pages)
        std::shared_ptr<IPolicyRepositories> policy;  // null: a record kept in memory only
        const Engine::Clock* clock = nullptr;         // the date until the game sets its own; null: system
        Timeouts timeouts;
        RetryTiming retry;

        // The running game's context: servers from the settings (the release entries).
        static Context fromSettings(const Engine::Settings& settings, Engine::Http& http,
                                    Engine::Device& device, std::string dataPath, const Engine::Clock* clock);
    };

    // The fixed two characters that end every signed text.
    static constexpr std::string_view TOKEN_SUFFIX = "vk";

    explicit BackendController(Context context);
    ~BackendController();
    BackendController(const BackendController&) = delete;
    BackendController& operator=(const BackendController&) = delete;

    // The process's client. The game installs it at start with its engine's services; used before that,
    // an offline client is made (with a warning), so callers never meet a missing instance.
    static BackendController& Instance();
    static BackendController& Install(Context context);
    static void Uninstall();
    // The persistent-data folder of the process's client.
    static std::string PathApp();

    const std::shared_ptr<IPolicyRepositories> policyRepositories;
    const ServerConfig serverConfig;

    // The cached id, 0 while unknown; while it is 0 each read looks at the file "user".
    std::int64_t UserId();
    // Caches the id and rewrites "user" when it differs from the cached one.
    void UserId(std::int64_t id);

    // The start-up consent sequence; main thread.
    void startLoader(OnUserIdReceived onUserIdReceived);
    void acceptPrivacy(OnUserIdReceived onUserIdReceived);
    void rejectPrivacy(OnUserIdReceived onUserIdReceived);
    void historyPrivacy(OnUserIdReceived onUserIdReceived);

    // Uploads the saved record; calls back once with the reply's data text, or nullopt.
    void saveData(std::string json, TextCallback callback);
    // False, with nothing sent, while the user id is unknown; otherwise calls back once with the saved
    // text, "{}" when the backend has none, or nullopt.
    bool loadData(TextCallback callback);
    // The download by social-network id; nothing happens for a blank id.
    void loadDataFB(const std::string& fbId, TextCallback callback);

    void openTerms();
    void openPrivacy();

    gdpk::models::PolicyDto createPolicyDto();

    // The game's side, set once it exists; safe from any thread.
    void setGameData(std::shared_ptr<IBackendGameData> gameData);
    void setAnalytics(std::shared_ptr<IAnalyticsEvents> analytics);

    AdvertisingInfo& advertisingInfo() { return advertisingInfo_; }
    Engine::Http& http() const { return *http_; }
    Engine::Device& device() const { return *device_; }
    const ServerConfig& consentServer() const { return context_.consentServer; }
    const std::string& pathApp() const { return context_.dataPath; }
    // The "token" header of a request signing `signedText`.
    std::string token(std::string_view signedText) const;

private:
    template <class T>
    using Reply = std::function<void(common::models::ResponseDto<T>)>;

    // Replies are handled only while the client lives; the destructor waits for one being handled.
    struct Lifeline {
        std::mutex mutex;
        bool alive = true;
    };

    void sendPolicy(PolicyRequest kind, OnUserIdReceived callback, int attempt, std::uint64_t chain);
    void onPolicyReply(PolicyRequest kind, const OnUserIdReceived& callback, int attempt, std::uint64_t chain,
                       const std::optional<ResponseUserDto>& payload);
    void applyPolicyReply(PolicyRequest kind, const ResponseUserDto& payload);
    void startChain(PolicyRequest kind, OnUserIdReceived callback);
    std::chrono::milliseconds retryPause(int attempt) const;

    template <class T>
    void reqGet(Reply<T> onReply, const IRequest& request, std::string_view method,
                std::chrono::milliseconds timeout);
    template <class T>
    void reqPost(Reply<T> onReply, const IRequest& request, std::string body, std::string_view method,
                 std::chrono::milliseconds timeout);
    template <class T>
    void reqSend(Reply<T> onReply, const IRequest& request, Engine::HttpRequest httpRequest);

    void takeIdentity();
    bool identityTaken() const;
    double secondsSince1970() const;
    std::shared_ptr<IBackendGameData> gameData() const;
    std::shared_ptr<IAnalyticsEvents> analytics() const;

    Context context_;
    std::unique_ptr<Engine::Http> ownHttp_;
    std::unique_ptr<Engine::Device> ownDevice_;
    Engine::Http* http_;
    Engine::Device* device_;
    Engine::SystemClock systemClock_;
    AdvertisingInfo advertisingInfo_;
    UserIdFile userFile_;

    std::atomic<std::int64_t> userId_{0};
    std::mutex userMutex_;  // keeps the cache and the file in step when the id changes

    mutable std::mutex identityMutex_;  // what startLoader took from the device
    std::string deviceId_;
    std::string idfa_;
    std::string appVersion_;
    bool identityTaken_ = false;

    mutable std::mutex hooksMutex_;
    std::shared_ptr<IBackendGameData> gameData_;
    std::shared_ptr<IAnalyticsEvents> analytics_;

    std::atomic<std::uint64_t> chain_{0};
    std::shared_ptr<Lifeline> lifeline_ = std::make_shared<Lifeline>();
    RetryChain retries_;  // last: stopped first
};

}  // namespace com::tamblix::backend
