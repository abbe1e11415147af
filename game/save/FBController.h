#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "game/save/AGameDataController.h"
#include "game/save/RemoteLifeline.h"

namespace Engine {
class Http;
struct HttpResponse;
}  // namespace Engine

namespace GameData::Controllers {

// The save server keyed by the player's social-network id: GET and POST of the record's JSON text at
// the server's address + "/vornu?user_id=" + the id. It takes part only while the live record says the
// player is logged in. Replies arrive on the HTTP client's dispatcher thread.
class FBController final : public AGameDataController {
public:
    // The server's address (scheme, host, port), asked at each request; empty: offline.
    using ServerAddress = std::function<std::string()>;

    static constexpr const char* urlUser = "/vornu?user_id=";
    static constexpr std::chrono::milliseconds LOAD_TIMEOUT{3000};

    // The running engine's HTTP client and the save-server address of its settings.
    explicit FBController(StorageCallback inCallback);
    FBController(StorageCallback inCallback, Engine::Http* inHttp, ServerAddress inAddress);
    ~FBController() override { shutdown(); }

    const char* name() const override { return "FBController"; }
    void shutdown() override { lifeline_->end(); }

    // The request's path and query for a social-network id, the id percent-encoded.
    static std::string path(const std::string& inUserId);

    class Load;
    class Save;

private:
    // The id to use, or empty (with the reason logged) when this storage must not take part.
    std::string userIdOfLiveRecord() const;

    Engine::Http* http_;
    ServerAddress address_;
    std::shared_ptr<RemoteLifeline> lifeline_ = std::make_shared<RemoteLifeline>();
};

// Reads the server's copy into a record tagged `fb_server`.
class FBController::Load final : public Operations::LoadOperation {
public:
    Load(FBController& inOwner, Callback inCallback)
        : LoadOperation(std::move(inCallback)), owner_(inOwner) {}

protected:
    void operation() override;

private:
    void onReply(const Engine::HttpResponse& inResponse);

    FBController& owner_;
};

// Posts the text; succeeds when the server answers with a non-empty text.
class FBController::Save final : public Operations::SaveOperation {
public:
    Save(FBController& inOwner, Callback inCallback)
        : SaveOperation(std::move(inCallback)), owner_(inOwner) {}

protected:
    void operation() override;

private:
    FBController& owner_;
};

}  // namespace GameData::Controllers
