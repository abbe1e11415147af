#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace Engine {

// The HTTP client (libcurl, certificates and host names verified, http and https only).
//
// Asynchronous requests complete on one dispatcher thread owned by the client, one completion per
// request, in no fixed order between requests. A request with an empty base address fails with the error
// "offline", also on the dispatcher thread and never inside send(), and nothing leaves the machine.
// Destroying the client aborts every request still in flight without calling its completion (its owner
// is going away too), waits for blocking posts to give up and stops the thread.
//
// send() and post() may be called from any thread, completions included.
class Http {
public:
    struct Options {
        std::chrono::milliseconds defaultTimeout{30000};
        std::size_t maxReplyBytes = 16u << 20;  // a longer reply fails as "reply too large"
    };
    using Completion = std::function<void(HttpResponse response)>;

    Http();
    explicit Http(Options options);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    void send(HttpRequest request, Completion completion);

    // A POST that blocks the calling thread until the reply has been read; never call it on the main
    // thread. It gives up with the error "aborted" when `stop` is requested or the client is destroyed.
    HttpResponse post(HttpRequest request, std::stop_token stop = {});

    bool onDispatcherThread() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
