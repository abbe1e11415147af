/*
 * Posts an accept or reject decision signed with an MD5 token. send builds a PolicyDto, signs it,
 * posts it as JSON and logs the outcome; sendAsync does the same on worker_, which workerMutex_
 * guards, and then hands the response to the callback.
 */
#include "core_library/gdpk/GDPK.h"

#include <utility>

#include "core_library/backend/BackendController.h"
#include "core_library/utils/MD5.h"
#include "platform/device/Device.h"
#include "platform/io/Json.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"

namespace com::tamblix::gdpk {
namespace {

constexpr int GDPK_PLATFORM = 1;

}  // namespace

GDPK::GDPK(Engine::Http& http, Engine::Device& device, std::string url, std::string key)
    : http_(http), device_(device), URL(std::move(url)), KEY(std::move(key)) {}

GDPK::GDPK(backend::BackendController& backend)
    : GDPK(backend.http(), backend.device(), backend.consentServer().url, backend.consentServer().key) {}

// The worker uses this object's members, so it has to end before they are destroyed.
GDPK::~GDPK() {
    std::lock_guard lock(workerMutex_);
    worker_ = {};  // requests stop (which aborts the post) and joins
}

// The idfa, idfaError and appVersion texts stay empty.
models::PolicyDto GDPK::createPolicyDto() const {
    models::PolicyDto dto;
    dto.deviceId = device_.deviceUniqueIdentifier();
    dto.platform = GDPK_PLATFORM;
    dto.time = 0;
    return dto;
}

// No server key and no suffix here, unlike the backend client.
std::string GDPK::token(const models::PolicyDto& dto) const {
    // With device id "abc", time 0 and key "k", the hashed text is "abc0k".
    return utils::MD5::Md5Sum(dto.ToString() + KEY);
}

Engine::HttpResponse GDPK::send(bool inAccept, std::stop_token stop) {
    // One dto serves both the token and the body, so the signature matches what is sent.
    const models::PolicyDto dto = createPolicyDto();
    Engine::HttpRequest request;
    request.method = "POST";
    request.base = URL;
    request.path = inAccept ? ACCEPT_METHOD : REJECT_METHOD;
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"token", token(dto)}};
    request.body = Engine::Json::write(dto);
    Engine::HttpResponse response = http_.post(std::move(request), std::move(stop));
    if (response.replied()) {
        Engine::Log::info(std::string_view(response.body));
    } else {
        Engine::Log::error("GDPK send failed: {}", response.error);
    }
    return response;
}

void GDPK::sendAsync(bool inAccept, Done done) {
    std::lock_guard lock(workerMutex_);
    // Blocks the caller while an earlier send runs. `done` must not call sendAsync on this object,
    // as the worker would then join itself.
    if (worker_.joinable()) worker_.join();
    worker_ = std::jthread([this, inAccept, done = std::move(done)](std::stop_token stop) {
        auto response = send(inAccept, stop);
        if (done) done(std::move(response));
    });
}

}  // namespace com::tamblix::gdpk
