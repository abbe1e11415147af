/*
 * Runs HTTP requests through libcurl along two paths. Sent requests are queued under a lock, and
 * one dispatcher thread moves them into a curl multi handle, drives them and calls their
 * completions. Blocking posts skip the queue and run a handle of their own on the calling thread.
 * Both paths share the handle setup and the translation of a curl result into a response. Shutdown
 * raises a flag, joins the dispatcher and waits for the counted posts before it frees the multi
 * handle.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace Engine {
namespace {

// Clients built at the same time on several threads wait here until the one global initialisation
// is done.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Loopback never goes through a proxy; the player's own exceptions are kept.
std::string noProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* value = std::getenv(name); value && *value) {
            list += ',';
            list += value;
            break;
        }
    }
    return list;
}

const std::string& userAgent() {
    static const std::string agent = std::string("Vellicor/") + VELLICOR_VERSION;
    return agent;
}

// One request in flight and everything libcurl points into while it runs.
struct Transfer {
    HttpRequest request;
    Http::Completion completion;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::function<bool()> shouldAbort;  // blocking posts only
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    // libcurl holds this object's address, and the destructor frees two raw pointers, so a copy
    // would free them twice.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first because it still refers to the header list; freeing a null list
        // does nothing.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // With a limit of 100 and 90 bytes held, a block of 10 still fits and one of 11 ends the
    // transfer. The flag tells outcome() the real reason.
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // makes libcurl stop the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A non-zero result makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which outcome() reports as
// "aborted".
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    return transfer.shouldAbort && transfer.shouldAbort() ? 1 : 0;
}

void setMethodAndBody(CURL* easy, const Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        return;
    }
    // Other methods, such as PUT, are set up as a POST with the verb replaced, so they send the
    // body too.
    if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl keeps this pointer and does not copy the bytes, so the request must stay unchanged
    // in its Transfer until the transfer ends. The explicit size lets the body contain NUL bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
}

curl_slist* buildHeaders(const HttpRequest& request) {
    // Each append copies its text, so the temporary strings may go. The caller owns the finished
    // list.
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers)
        list = curl_slist_append(list, (name + ": " + value).c_str());
    // No "Expect: 100-continue" round trip before larger bodies.
    return curl_slist_append(list, "Expect:");
}

// Null when libcurl cannot even create a handle.
CURL* prepare(Transfer& transfer, const Http::Options& options, const std::string& noProxy) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    // Stored at once, so the Transfer's destructor frees the handle on every later path.
    transfer.easy = easy;
    transfer.maxBytes = options.maxReplyBytes;
    transfer.headers = buildHeaders(transfer.request);
    const auto timeout =
        transfer.request.timeout.count() > 0 ? transfer.request.timeout : options.defaultTimeout;
    // A local is enough: libcurl copies the address when the option is set.
    const std::string url = transfer.request.url();

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signal-based time-outs are unsuitable for a program with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent().c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (transfer.shouldAbort) {
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    }
    setMethodAndBody(easy, transfer);
    return easy;
}

HttpResponse failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

// The size flag is tested first, because such a stop arrives as a general write error. A status
// such as 404 is still CURLE_OK and comes back as a reply with its body.
HttpResponse outcome(Transfer& transfer, CURLcode code) {
    if (transfer.tooLarge) return failure("reply too large");
    if (code == CURLE_ABORTED_BY_CALLBACK) return failure("aborted");
    if (code != CURLE_OK)
        return failure(transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code));
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
    return response;
}

void complete(const Http::Completion& completion, HttpResponse response) {
    if (!completion) return;
    // A throwing completion ends its own handling only; the dispatcher goes on with the others.
    try {
        completion(std::move(response));
    } catch (const std::exception& e) {
        Log::error("http completion failed: {}", e.what());
    } catch (...) {
        Log::error("http completion failed");
    }
}

}  // namespace

class Http::Impl {
public:
    explicit Impl(Options options) : options_(options), noProxy_(noProxyList()), multi_(curl_multi_init()) {
        thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
    }

    ~Impl() {
        // The flag comes first, so that new sends are dropped, new posts are refused and running
        // posts give up at their next progress call. The wake-up ends the dispatcher's poll early.
        stopping_ = true;
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        std::unique_lock lock(postsMutex_);
        postsDone_.wait(lock, [this] { return posts_ == 0; });
        lock.unlock();
        curl_multi_cleanup(multi_);
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void send(HttpRequest request, Completion completion) {
        // Once shutdown has begun the request is dropped and its completion is not called.
        if (stopping_) return;
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        transfer->completion = std::move(completion);
        {
            std::lock_guard lock(queueMutex_);
            queue_.push_back(std::move(transfer));
        }
        // Without this a new request could wait up to a second for the poll to end.
        curl_multi_wakeup(multi_);
    }

    HttpResponse post(HttpRequest request, std::stop_token stop) {
        request.method = "POST";
        if (request.offline()) return failure("offline");
        {
            std::lock_guard lock(postsMutex_);
            // Checked and counted under the lock the destructor waits with, so a post is either
            // refused here or waited for there.
            if (stopping_) return failure("aborted");
            ++posts_;
        }
        HttpResponse response = blockingPost(std::move(request), stop);
        // Notified under the lock: once it is released the destructor may destroy the condition.
        std::lock_guard lock(postsMutex_);
        --posts_;
        postsDone_.notify_all();
        return response;
    }

    bool onDispatcherThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    HttpResponse blockingPost(HttpRequest request, const std::stop_token& stop) {
        Transfer transfer;
        transfer.request = std::move(request);
        // Capturing by reference works because the transfer runs to its end inside this call.
        transfer.shouldAbort = [this, &stop] { return stopping_.load() || stop.stop_requested(); };
        if (!prepare(transfer, options_, noProxy_)) return failure("cannot create a request");
        const CURLcode code = curl_easy_perform(transfer.easy);
        return outcome(transfer, code);
    }

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            admitQueued();
            int running = 0;
            curl_multi_perform(multi_, &running);
            collectFinished();
            // Sleeps until a socket is active, a wake-up comes or 1000 ms pass; curl_multi_perform
            // itself does not block.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        abortAll();
    }

    void admitQueued() {
        std::vector<std::unique_ptr<Transfer>> arrived;
        {
            std::lock_guard lock(queueMutex_);
            // Emptying the queue in one swap means completions run without the lock, so a
            // completion may call send() without a deadlock.
            arrived.swap(queue_);
        }
        for (auto& transfer : arrived) {
            if (transfer->request.offline()) {
                complete(transfer->completion, failure("offline"));
                continue;
            }
            CURL* easy = prepare(*transfer, options_, noProxy_);
            // On failure the Transfer stays in `arrived`, which frees its handle when this method
            // returns.
            if (!easy || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
                complete(transfer->completion, failure("cannot start the request"));
                continue;
            }
            active_.emplace(easy, std::move(transfer));
        }
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Read before the handle is removed, since the message does not outlive that call.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi_, easy);
            const auto found = active_.find(easy);
            if (found == active_.end()) continue;
            // Out of the map before its completion runs, yet owned here until the completion has
            // returned.
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            active_.erase(found);
            complete(transfer->completion, outcome(*transfer, code));
        }
    }

    void abortAll() {
        // Handles must leave the multi handle before clear() destroys their Transfers and cleans
        // them up.
        for (auto& [easy, transfer] : active_)
            curl_multi_remove_handle(multi_, easy);
        active_.clear();
        std::lock_guard lock(queueMutex_);
        queue_.clear();
    }

    const Options options_;
    const std::string noProxy_;
    CURLM* const multi_;
    std::atomic<bool> stopping_{false};

    std::mutex queueMutex_;
    std::vector<std::unique_ptr<Transfer>> queue_;
    std::map<CURL*, std::unique_ptr<Transfer>> active_;  // dispatcher thread only

    std::mutex postsMutex_;
    std::condition_variable postsDone_;
    // Blocking posts still running, guarded by `postsMutex_`; the destructor waits for 0.
    int posts_ = 0;

    std::jthread thread_;  // last: starts after everything it uses exists
};

Http::Http() : Http(Options{}) {}

Http::Http(Options options) {
    // Must come before Impl is built, because its constructor already creates a curl handle.
    initialiseCurlOnce();
    impl_ = std::make_unique<Impl>(options);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Http::~Http() = default;

void Http::send(HttpRequest request, Completion completion) {
    impl_->send(std::move(request), std::move(completion));
}

HttpResponse Http::post(HttpRequest request, std::stop_token stop) {
    return impl_->post(std::move(request), std::move(stop));
}

bool Http::onDispatcherThread() const {
    return impl_->onDispatcherThread();
}

}  // namespace Engine
