#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "core_library/gdpk/models/PolicyDto.h"
#include "platform/net/HttpResponse.h"

namespace Engine {
class Device;
class Http;
}  // namespace Engine

namespace com::tamblix::backend {
class BackendController;
}

namespace com::tamblix::gdpk {

// The older, stand-alone consent client: posts this device's decision to the second consent server.
// send() blocks its thread until the reply is read, so the game only reaches it through sendAsync(),
// which runs it on a thread of its own; the destructor aborts a send still running.
class GDPK {
public:
    static constexpr const char* ACCEPT_METHOD = "/policy/accept";
    static constexpr const char* REJECT_METHOD = "/policy/reject";

    using Done = std::function<void(Engine::HttpResponse response)>;

    // url: the server's base address (empty: offline); key: the salt appended to the signed text.
    GDPK(Engine::Http& http, Engine::Device& device, std::string url, std::string key);
    // With the backend client's HTTP client, device and consent server.
    explicit GDPK(backend::BackendController& backend);
    ~GDPK();
    GDPK(const GDPK&) = delete;
    GDPK& operator=(const GDPK&) = delete;

    // Posts the decision and waits for the reply, whose text is logged; never on the main thread.
    Engine::HttpResponse send(bool inAccept, std::stop_token stop = {});
    // send() on a worker thread; `done` runs there afterwards. A second call waits for the first to end.
    void sendAsync(bool inAccept, Done done = {});

    models::PolicyDto createPolicyDto() const;
    std::string token(const models::PolicyDto& dto) const;

private:
    Engine::Http& http_;
    Engine::Device& device_;
    const std::string URL;
    const std::string KEY;
    std::mutex workerMutex_;
    std::jthread worker_;
};

}  // namespace com::tamblix::gdpk
