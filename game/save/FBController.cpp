/*
 * Moves the record's text between the game and an HTTP server, with the live local record deciding
 * whether a request goes out at all. Both operations first ask `userIdOfLiveRecord`, and an empty
 * answer ends them as failed before the client is touched. Otherwise the request is sent and the
 * operation stays open until its reply reaches `stop`. The local load has to come first, since the
 * login state is read from its record.
 */
#include "game/save/FBController.h"

#include <utility>

#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/config/Settings.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"

namespace GameData::Controllers {
namespace {

// Takes 200 to 299. A 204 passes here, yet load and save still fail it when its body is empty.
bool isSuccessStatus(const Engine::HttpResponse& inResponse) {
    return inResponse.replied() && inResponse.status >= 200 && inResponse.status < 300;
}

// An empty text counts as blank too, as the search then finds nothing.
bool blank(const std::string& inText) {
    return inText.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// Builds the operations first with no client. Without a running engine `http_` stays null, and
// `userIdOfLiveRecord` then keeps both operations from sending.
FBController::FBController(StorageCallback inCallback) : FBController(std::move(inCallback), nullptr, {}) {
    if (!Engine::Runtime::hasCurrent()) return;
    auto& runtime = Engine::Runtime::current();
    http_ = &runtime.http();
    Engine::Settings* settings = &runtime.settings();
    address_ = [settings] { return settings->get(Engine::Settings::SAVE_SERVER_RELEASE_URL); };
}

FBController::FBController(StorageCallback inCallback, Engine::Http* inHttp, ServerAddress inAddress)
    : AGameDataController(std::move(inCallback)), http_(inHttp), address_(std::move(inAddress)) {
    load = std::make_unique<Load>(*this, operationCallback());
    save = std::make_unique<Save>(*this, operationCallback());
}

std::string FBController::path(const std::string& inUserId) {
    return urlUser + Engine::Url::encodeComponent(inUserId);
}

std::string FBController::userIdOfLiveRecord() const {
    const auto live = GameDataManager::LocalData();
    if (!live || !live->FBInfo.isLoggedIn) return {};
    std::string id = live->FBInfo.userId;
    if (blank(id)) {
        // Asking for the blank id would fetch, or overwrite, a copy that is nobody's.
        Engine::Log::warning("FBController: logged in without a social-network id");
        return {};
    }
    if (!http_) {
        Engine::Log::warning("FBController: no HTTP client");
        return {};
    }
    return id;
}

void FBController::Load::operation() {
    const std::string id = owner_.userIdOfLiveRecord();
    if (id.empty()) return stop(false);
    Engine::HttpRequest request;
    request.method = "GET";
    request.base = owner_.address_ ? owner_.address_() : std::string();
    request.path = path(id);
    request.timeout = LOAD_TIMEOUT;
    // The callback shares ownership of the lifeline, which can therefore outlive this storage.
    // `this` may be gone by the time a reply comes, so it is touched only inside `run`.
    owner_.http_->send(std::move(request),
                       [this, lifeline = owner_.lifeline_](Engine::HttpResponse inResponse) {
                           lifeline->run([&] { onReply(inResponse); });
                       });
}

void FBController::Load::onReply(const Engine::HttpResponse& inResponse) {
    std::string failure;
    if (!isSuccessStatus(inResponse)) {
        failure = "Error url loaded";
    } else if (inResponse.body.empty()) {
        failure = "Error json is empty";
    } else if (auto record = readRecord(inResponse.body, failure)) {
        // Tagged before `Data` publishes it, because this runs on the dispatcher thread while
        // others may read the copy.
        record->infoLoaded.tag = Vellicor::Models::SocialTag::fb_server;
        Data(std::move(record));
        return stop(true);
    } else {
        // An unreadable body leaves a fresh record as this storage's copy, though the load still
        // ends as failed. The two failures above set no copy.
        Data(freshRecord());
    }
    Engine::Log::warning("FBController load: {}{}", failure,
                         inResponse.replied() ? "" : " (" + inResponse.error + ")");
    stop(false);
}

void FBController::Save::operation() {
    const std::string id = owner_.userIdOfLiveRecord();
    if (id.empty()) return stop(false);
    Engine::HttpRequest request;
    request.method = "POST";
    request.base = owner_.address_ ? owner_.address_() : std::string();
    request.path = path(id);
    request.headers = {{"Content-Type", "application/json"}};
    request.body = _json;
    owner_.http_->send(
        std::move(request), [this, lifeline = owner_.lifeline_](Engine::HttpResponse inResponse) {
            lifeline->run([&] {
                // A 200 with an empty body is not a stored save; it is logged as "status 200,
                // empty reply".
                const bool stored = isSuccessStatus(inResponse) && !inResponse.body.empty();
                if (!stored)
                    Engine::Log::warning("FBController save: {}",
                                         inResponse.replied()
                                             ? "status " + std::to_string(inResponse.status) +
                                                   (inResponse.body.empty() ? ", empty reply" : "")
                                             : inResponse.error);
                stop(stored);
            });
        });
}

}  // namespace GameData::Controllers
