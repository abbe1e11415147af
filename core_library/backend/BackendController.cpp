/*
 * Talks to the backend over HTTP: signs requests, sends the privacy decision, and moves the saved
 * record up and down. A consent call starts a numbered chain; sendPolicy builds the request,
 * reqGet or reqPost shapes it, and reqSend signs it and reads the reply. The answer then updates
 * the user id and the consent record, while a failure schedules the next attempt of the same
 * chain. Replies hold a shared lifeline lock, which lets the destructor wait for a running handler
 * and turn later ones away.
 */
#include "core_library/backend/BackendController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core_library/backend/BackendConfig.h"
#include "core_library/backend/InMemoryPolicyRepositories.h"
#include "core_library/backend/RequestSaveDataFBDto.h"
#include "core_library/backend/RequestSaveDataUserDto.h"
#include "core_library/backend/ResponseSaveDataDto.h"
#include "core_library/backend/ResponseUserDto.h"
#include "core_library/saves/RequestSaveDataDto.h"
#include "core_library/utils/MD5.h"
#include "platform/config/Settings.h"
#include "platform/core/Runtime.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"

namespace com::tamblix::backend {
namespace {

using common::models::ResponseDto;
using Engine::Log;
using gdpk::models::PolicyDto;

constexpr int POLICY_PLATFORM = 2;
constexpr int SAVE_STATE_VERSION = 1;
// The error code that loadData turns into an empty record instead of a failure.
constexpr std::string_view SAVE_DATA_NOT_FOUND = "SAVE_DATA_NOT_FOUND";

// The mutex guards the pointer only; a reference handed out by Instance stays usable just until
// the next Install or Uninstall.
struct Installed {
    std::mutex mutex;
    std::unique_ptr<BackendController> controller;
};

// A function-local static is built on first use, so the slot is ready even for a call made during
// static initialisation.
Installed& installed() {
    static Installed slot;
    return slot;
}

// A callback of the caller's must not take the dispatcher down, nor be turned into a second call.
template <class F>
void guardedCall(std::string_view what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error("{} failed: {}", what, e.what());
    } catch (...) {
        Log::error("{} failed", what);
    }
}

}  // namespace

// Takes the Release server entry whatever the build. The HTTP client, device and clock are kept as
// plain pointers, so they must outlive the client made from this context; policy is left null,
// which means the in-memory record unless the caller fills it in.
BackendController::Context BackendController::Context::fromSettings(const Engine::Settings& settings,
                                                                    Engine::Http& http,
                                                                    Engine::Device& device,
                                                                    std::string dataPath,
                                                                    const Engine::Clock* clock) {
    using Engine::Settings;
    Context context;
    context.http = &http;
    context.device = &device;
    context.dataPath = std::move(dataPath);
    context.server = BackendConfig::serverConfigs(settings).at(BuildType::Release);
    context.consentServer = {settings.get(Settings::CONSENT_RELEASE_URL),
                             settings.get(Settings::CONSENT_KEY)};
    context.siteUrl = settings.get(Settings::SITE_URL);
    context.clock = clock;
    return context;
}

// Members are initialised in the order the header declares them: the policy and server are copied
// out of the context before it is moved into context_, and the own client and device exist before
// http_ and device_ pick between them and the given ones. Reordering the fields would break this.
BackendController::BackendController(Context context)
    : policyRepositories(context.policy ? context.policy : std::make_shared<InMemoryPolicyRepositories>()),
      serverConfig(context.server),
      context_(std::move(context)),
      ownHttp_(context_.http ? nullptr : std::make_unique<Engine::Http>()),
      ownDevice_(context_.device ? nullptr : std::make_unique<Engine::HeadlessDevice>()),
      http_(context_.http ? context_.http : ownHttp_.get()),
      device_(context_.device ? context_.device : ownDevice_.get()),
      advertisingInfo_(*device_),
      userFile_(context_.dataPath) {
    policyRepositories->load();
}

BackendController::~BackendController() {
    {
        // Taking the lock waits for a reply being handled; once alive is false no reply can
        // schedule a retry, so stopping the retries afterwards leaves nothing to start them again.
        std::lock_guard lock(lifeline_->mutex);
        lifeline_->alive = false;
    }
    retries_.stop();
}

// ---- the process's client ------------------------------------------------------------------------

BackendController& BackendController::Instance() {
    auto& slot = installed();
    std::lock_guard lock(slot.mutex);
    // Creation happens under the lock, so two threads arriving first share one client. This also
    // applies after Uninstall: the next call makes a new offline client.
    if (!slot.controller) {
        Log::warning("BackendController used before the game installed it; it runs offline");
        Context context;
        if (Engine::Runtime::hasCurrent()) context.dataPath = Engine::Files::current().persistentDataPath();
        slot.controller = std::make_unique<BackendController>(std::move(context));
    }
    return *slot.controller;
}

BackendController& BackendController::Install(Context context) {
    // Built before the lock is taken, so a constructor that throws leaves the installed client in
    // place.
    auto made = std::make_unique<BackendController>(std::move(context));
    auto& slot = installed();
    // Declared before the lock so that it is destroyed after the lock is released. The old
    // client's destructor waits for a running reply, and a callback in that reply may call
    // Instance, which needs this same mutex.
    std::unique_ptr<BackendController> previous;
    std::lock_guard lock(slot.mutex);
    previous = std::move(slot.controller);
    slot.controller = std::move(made);
    return *slot.controller;
}

void BackendController::Uninstall() {
    auto& slot = installed();
    // Outlives the inner scope for the same reason as in Install: the client is destroyed with the
    // slot unlocked.
    std::unique_ptr<BackendController> previous;
    {
        std::lock_guard lock(slot.mutex);
        previous = std::move(slot.controller);
    }
}

std::string BackendController::PathApp() {
    return Instance().pathApp();
}

// ---- the user id ---------------------------------------------------------------------------------

std::int64_t BackendController::UserId() {
    const std::int64_t cached = userId_.load();
    if (cached != 0) return cached;
    const auto stored = userFile_.read();
    // A stored 0 counts as no id. The cache is read again because a reply may have set it during
    // the file read.
    if (!stored || *stored == 0) return userId_.load();
    std::int64_t expected = 0;
    // Fills the cache only if it is still 0. If the file gave 7 while a reply stored 9, the
    // exchange fails and 9 is returned.
    userId_.compare_exchange_strong(expected, *stored);
    return userId_.load();
}

void BackendController::UserId(std::int64_t id) {
    std::lock_guard lock(userMutex_);
    // An unchanged id costs no file write; the check is under the lock so that two setters cannot
    // leave the cache and the file with different ids.
    if (userId_.load() == id) return;
    userId_.store(id);
    userFile_.write(id);
}

// ---- the consent requests ------------------------------------------------------------------------

void BackendController::takeIdentity() {
    // The device is asked before the lock is taken, so the mutex is held only for the moves and a
    // reader sees the three values change together.
    std::string deviceId = device_->deviceUniqueIdentifier();
    std::string idfa = advertisingInfo_.Id();
    std::string appVersion = device_->appVersion();
    std::lock_guard lock(identityMutex_);
    deviceId_ = std::move(deviceId);
    idfa_ = std::move(idfa);
    appVersion_ = std::move(appVersion);
    identityTaken_ = true;
}

// With a known id the callback runs at once, before the request goes out, and is then cleared so
// that the replies do not run it again. Otherwise it travels with the chain and runs after each
// handled reply, failed attempts included.
void BackendController::startLoader(OnUserIdReceived onUserIdReceived) {
    takeIdentity();
    if (UserId() != 0) {
        if (onUserIdReceived) guardedCall("onUserIdReceived", onUserIdReceived);
        onUserIdReceived = nullptr;
    }
    startChain(policyRepositories->startupRequest(), std::move(onUserIdReceived));
}

// Sends the acceptance without touching the consent record; acceptConfirmed is called only when a
// reply with data comes back.
void BackendController::acceptPrivacy(OnUserIdReceived onUserIdReceived) {
    startChain(PolicyRequest::Accept, std::move(onUserIdReceived));
}

// The refusal likewise reaches the record through rejectConfirmed, after the backend has answered.
void BackendController::rejectPrivacy(OnUserIdReceived onUserIdReceived) {
    startChain(PolicyRequest::Reject, std::move(onUserIdReceived));
}

void BackendController::historyPrivacy(OnUserIdReceived onUserIdReceived) {
    startChain(PolicyRequest::Status, std::move(onUserIdReceived));
}

// A new chain supersedes the old one: its pending retry is dropped and its late failures retry no more.
void BackendController::startChain(PolicyRequest kind, OnUserIdReceived callback) {
    // The number is raised before the cancel, so a failure of the old chain handled from here on
    // no longer matches and schedules nothing.
    const std::uint64_t chain = ++chain_;
    retries_.cancel();
    sendPolicy(kind, std::move(callback), 0, chain);
}

PolicyDto BackendController::createPolicyDto() {
    // A consent request sent before the start-up sequence still names this device.
    if (!identityTaken()) takeIdentity();
    PolicyDto dto;
    {
        std::lock_guard lock(identityMutex_);
        dto.deviceId = deviceId_;
        dto.idfa = idfa_;
        dto.appVersion = appVersion_;
    }
    dto.platform = POLICY_PLATFORM;
    // The cast drops the fraction: 1000.9 seconds is sent as 1000.
    dto.time = static_cast<std::int64_t>(secondsSince1970());
    return dto;
}

// One attempt of a chain, numbered from 0. The kind, callback, attempt and chain number are
// captured in the reply handler, which hands them to onPolicyReply so that a failure can continue
// from there.
void BackendController::sendPolicy(PolicyRequest kind, OnUserIdReceived callback, int attempt,
                                   std::uint64_t chain) {
    // Built anew for each attempt, so a retry carries the current time and is signed again.
    const PolicyDto dto = createPolicyDto();
    // Captures this as a plain pointer and relies on reqSend, which runs the handler only while
    // the client is alive.
    Reply<ResponseUserDto> onReply = [this, kind, callback = std::move(callback), attempt,
                                      chain](ResponseDto<ResponseUserDto> reply) {
        onPolicyReply(kind, callback, attempt, chain, reply.data);
    };
    const auto& timeouts = context_.timeouts;
    switch (kind) {
        // Acceptance has a timeout of its own, by default 30 seconds against 3 for the other
        // requests.
        case PolicyRequest::Accept:
            reqPost<ResponseUserDto>(std::move(onReply), dto, Engine::Json::write(dto),
                                     BackendConfig::ACCEPT_METHOD, timeouts.accept);
            break;
        case PolicyRequest::Reject:
            reqPost<ResponseUserDto>(std::move(onReply), dto, Engine::Json::write(dto),
                                     BackendConfig::REJECT_METHOD, timeouts.standard);
            break;
        // The status query is a GET: its fields go into the path and there is no body.
        case PolicyRequest::Status:
            reqGet<ResponseUserDto>(std::move(onReply), dto, BackendConfig::STATUS_METHOD, timeouts.standard);
            break;
    }
}

// Handles success and failure alike: a payload is applied even if a newer chain has started, and a
// missing one leads to a retry only for the current chain. The callback runs in both cases, so a
// chain that fails twice and then succeeds runs it three times.
void BackendController::onPolicyReply(PolicyRequest kind, const OnUserIdReceived& callback, int attempt,
                                      std::uint64_t chain, const std::optional<ResponseUserDto>& payload) {
    if (payload) {
        applyPolicyReply(kind, *payload);
    } else if (chain == chain_.load()) {
        retries_.schedule(retryPause(attempt), [this, kind, callback, attempt, chain] {
            // Checked again when the pause ends, since a newer chain may have started after this
            // retry was scheduled.
            if (chain == chain_.load()) sendPolicy(kind, callback, attempt + 1, chain);
        });
    }
    // The temporary string lives until the end of the full expression, so the view stays valid
    // during the call.
    Log::info(std::string_view(payload ? std::to_string(payload->id) : std::string()));
    if (callback) guardedCall("onUserIdReceived", callback);
}

void BackendController::applyPolicyReply(PolicyRequest kind, const ResponseUserDto& payload) {
    // 0 is "unknown": a reply without an id must not wipe the one already known.
    if (payload.id != 0) UserId(payload.id);
    switch (kind) {
        case PolicyRequest::Accept:
            policyRepositories->acceptConfirmed();
            // The event follows the backend's confirmation, not the player's tap, and is skipped
            // when no analytics object is set.
            if (const auto events = analytics())
                guardedCall("policy_signed", [&] { events->LogEvent("policy_signed"); });
            break;
        case PolicyRequest::Reject:
            policyRepositories->rejectConfirmed();
            break;
        case PolicyRequest::Status:
            policyRepositories->statusReceived(payload.acceptedLastPolicy);
            break;
    }
}

// Doubles the first pause once per earlier retry and stops at the cap. With the defaults, attempts
// 0 to 3 give 5, 10, 20 and 40 seconds; attempt 4 reaches 80 and is cut to 60. The loop ends once
// the cap is reached, so a high attempt number cannot overflow the pause.
std::chrono::milliseconds BackendController::retryPause(int attempt) const {
    const auto& retry = context_.retry;
    auto pause = retry.first;
    for (int i = 0; i < attempt && pause < retry.cap; ++i)
        pause *= 2;
    return std::min(pause, retry.cap);
}

// ---- the saved record ----------------------------------------------------------------------------

void BackendController::saveData(std::string json, TextCallback callback) {
    Log::info("saveData");
    saves::RequestSaveDataDto request;
    request.stateVersion = SAVE_STATE_VERSION;
    request.appVersion = device_->appVersion();
    request.deviceId = device_->deviceUniqueIdentifier();
    request.idfa = advertisingInfo_.Id();
    request.time = static_cast<std::int64_t>(secondsSince1970());
    // Without game data the two account ids keep their defaults and the upload still goes out.
    if (const auto game = gameData()) {
        request.fbId = game->socialUserId();
        request.appleId = game->appleId();
    }
    request.data = std::move(json);
    // Captures only the callback, not the client; nullopt tells the caller that no data came back.
    Reply<std::string> onReply = [callback = std::move(callback)](ResponseDto<std::string> reply) {
        Log::info("saveData responseDto + {}", reply.data.value_or(""));
        if (reply.data) Log::info(std::string_view(*reply.data));
        if (callback) guardedCall("saveData callback", [&] { callback(reply.data); });
    };
    reqPost<std::string>(std::move(onReply), request, Engine::Json::write(request),
                         BackendConfig::SET_SAVEDATA, context_.timeouts.standard);
}

bool BackendController::loadData(TextCallback callback) {
    RequestSaveDataUserDto request;
    request.user_id = UserId();
    // Returns before anything is sent, so the callback is never run in this case.
    if (request.user_id == 0) return false;
    Reply<ResponseSaveDataDto> onReply = [callback =
                                              std::move(callback)](ResponseDto<ResponseSaveDataDto> reply) {
        std::optional<std::string> text;
        if (reply.data) {
            // Text is passed on only when the reply lists no errors. A not-found code in the first
            // error becomes "{}", which lets the caller tell an empty record from a failed
            // download; other errors leave nullopt.
            if (reply.errorDto.empty()) {
                text = reply.data->data;
            } else if (reply.errorDto.front().code == SAVE_DATA_NOT_FOUND) {
                text = "{}";
            }
        }
        if (callback) guardedCall("loadData callback", [&] { callback(std::move(text)); });
    };
    reqGet<ResponseSaveDataDto>(std::move(onReply), request, BackendConfig::GET_SAVEDATA_USER_ID,
                                context_.timeouts.standard);
    return true;
}

void BackendController::loadDataFB(const std::string& fbId, TextCallback callback) {
    // An empty string or one of only spaces, tabs and line breaks finds no other character; the
    // call then ends without running the callback.
    if (fbId.find_first_not_of(" \t\r\n") == std::string::npos) return;
    RequestSaveDataFBDto request;
    request.fb_id = fbId;
    Reply<ResponseSaveDataDto> onReply = [callback =
                                              std::move(callback)](ResponseDto<ResponseSaveDataDto> reply) {
        std::optional<std::string> text;
        if (reply.data) text = reply.data->data;
        if (callback) guardedCall("loadDataFB callback", [&] { callback(std::move(text)); });
    };
    reqGet<ResponseSaveDataDto>(std::move(onReply), request, BackendConfig::GET_SAVEDATA_FB,
                                context_.timeouts.standard);
}

// ---- pages ---------------------------------------------------------------------------------------

void BackendController::openTerms() {
    const std::string url = BackendConfig::TERMS_URL(context_.siteUrl);
    // An empty address means no site is set, so the device is not asked to open anything.
    if (url.empty()) {
        Log::warning("no web site is configured; the terms page cannot be opened");
        return;
    }
    device_->openUrl(url);
}

void BackendController::openPrivacy() {
    const std::string url = BackendConfig::PRIVACY_URL(context_.siteUrl);
    if (url.empty()) {
        Log::warning("no web site is configured; the privacy page cannot be opened");
        return;
    }
    device_->openUrl(url);
}

// ---- requests ------------------------------------------------------------------------------------

std::string BackendController::token(std::string_view signedText) const {
    std::string text(signedText);
    text += serverConfig.key;
    text += TOKEN_SUFFIX;
    return utils::MD5::Md5Sum(text);
}

template <class T>
void BackendController::reqGet(Reply<T> onReply, const IRequest& request, std::string_view method,
                               std::chrono::milliseconds timeout) {
    Engine::HttpRequest http;
    http.method = "GET";
    // The parameters are appended directly, so any separator must already be in the method or in
    // what the request returns.
    http.path = std::string(method) + request.ToParametrs();
    http.timeout = timeout;
    reqSend<T>(std::move(onReply), request, std::move(http));
}

template <class T>
void BackendController::reqPost(Reply<T> onReply, const IRequest& request, std::string body,
                                std::string_view method, std::chrono::milliseconds timeout) {
    // The body is sent as given, while the token signs the request's ToString text, so the two
    // must come from the same record.
    Engine::HttpRequest http;
    http.method = "POST";
    http.path = std::string(method);
    http.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    http.body = std::move(body);
    http.timeout = timeout;
    reqSend<T>(std::move(onReply), request, std::move(http));
}

// Any reply is read as an envelope whatever its status; no reply, or one that is not an envelope, gives
// the empty envelope. The operation's handler runs exactly once either way.
template <class T>
void BackendController::reqSend(Reply<T> onReply, const IRequest& request, Engine::HttpRequest httpRequest) {
    // Reads the server and key from the const serverConfig, so requests from the retry thread need
    // no lock here.
    httpRequest.base = serverConfig.url;
    httpRequest.headers.emplace_back("token", token(request.ToString()));
    // The handler shares ownership of the lifeline, so its mutex still exists when a reply arrives
    // after the client is gone.
    http_->send(std::move(httpRequest), [life = lifeline_,
                                         onReply = std::move(onReply)](Engine::HttpResponse response) {
        // Held for the whole handler, which makes the destructor wait and also handles this
        // client's replies one at a time. A callback that destroyed the client would lock this
        // mutex a second time on the same thread.
        std::lock_guard lock(life->mutex);
        // Must come before onReply, whose handler may use the destroyed client through this.
        if (!life->alive) return;
        auto envelope = response.replied() && !response.body.empty() ? ResponseDto<T>::read(response.body)
                                                                     : ResponseDto<T>{};
        guardedCall("backend reply", [&] { onReply(std::move(envelope)); });
    });
}

// ---- the game's side -----------------------------------------------------------------------------

void BackendController::setGameData(std::shared_ptr<IBackendGameData> gameData) {
    std::lock_guard lock(hooksMutex_);
    gameData_ = std::move(gameData);
}

void BackendController::setAnalytics(std::shared_ptr<IAnalyticsEvents> analytics) {
    std::lock_guard lock(hooksMutex_);
    analytics_ = std::move(analytics);
}

std::shared_ptr<IBackendGameData> BackendController::gameData() const {
    // Returns a copy of the shared pointer, so the caller can use the object after the lock is
    // released even if the game replaces it meanwhile.
    std::lock_guard lock(hooksMutex_);
    return gameData_;
}

std::shared_ptr<IAnalyticsEvents> BackendController::analytics() const {
    std::lock_guard lock(hooksMutex_);
    return analytics_;
}

bool BackendController::identityTaken() const {
    std::lock_guard lock(identityMutex_);
    return identityTaken_;
}

double BackendController::secondsSince1970() const {
    // The game's date wins, then the context's clock, then the system clock.
    if (const auto game = gameData()) return game->secondsSince1970();
    // The cast gives both branches the type const Clock&, so the conditional picks a reference and
    // copies no clock.
    return (context_.clock ? *context_.clock : static_cast<const Engine::Clock&>(systemClock_)).unixSeconds();
}

}  // namespace com::tamblix::backend
