/*
 * Gives network tests a real server whose traffic they can inspect and whose answers they script.
 * The constructor binds a port and listens on its own thread; each request then passes through
 * handle(), which records it, asks the responder for a reply and holds that back for its delay.
 * One mutex guards the record, the responder and the stop flag, and one condition variable wakes
 * both waiting tests and delayed replies. Set the responder before sending, or the request gets an
 * empty 200 reply.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace NetTest {

// An HTTP server on 127.0.0.1 and a free port that records every request and answers through a
// replaceable function. Nothing but loopback is ever contacted.
class LoopbackServer {
public:
    struct Seen {
        std::string method;
        std::string path;    // decoded, without the query
        std::string target;  // as sent, with the query
        std::string body;
        std::multimap<std::string, std::string> params;
        httplib::Headers headers;

        // An absent header and one sent empty look the same here.
        std::string header(const std::string& name) const {
            const auto found = headers.find(name);
            return found == headers.end() ? std::string() : found->second;
        }
        std::string param(const std::string& name) const {
            const auto found = params.find(name);
            return found == params.end() ? std::string() : found->second;
        }
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        std::string contentType = "application/json";
    };
    using Responder = std::function<Reply(const Seen&)>;

    // A server passed in, such as a TLS one, is borrowed and must outlive this object; with null
    // the built-in plain one serves.
    explicit LoopbackServer(httplib::Server* server = nullptr) : server_(server ? server : &own_) {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            handle(request, response);
        };
        server_->Get(".*", handler);
        server_->Post(".*", handler);
        server_->Put(".*", handler);
        server_->Delete(".*", handler);
        // One request per connection: idle keep-alive connections would hold the server's few threads.
        server_->set_keep_alive_max_count(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Listening starts on the other thread, so wait until it runs before a test may send or
        // destroy the server.
        while (!server_->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        {
            // Set and announced before stop(), so that handlers sitting in a delay wake at once;
            // otherwise the join would last as long as the longest delay.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        server_->stop();
        thread_.join();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string base(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_);
    }

    void respond(Responder responder) {
        std::lock_guard lock(mutex_);
        responder_ = std::move(responder);
    }
    void respondAlways(Reply reply) {
        respond([reply](const Seen&) { return reply; });
    }

    std::vector<Seen> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return seen_.size();
    }
    // True once at least `n` requests arrived.
    bool waitFor(std::size_t n, std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return seen_.size() >= n; });
    }

private:
    void handle(const httplib::Request& request, httplib::Response& response) {
        Seen seen{request.method, request.path, request.target, request.body, {}, request.headers};
        for (const auto& [key, value] : request.params)
            seen.params.emplace(key, value);
        Reply reply;
        {
            // The responder runs with the mutex held, so it must not call seen(), count(),
            // respond() or waitFor() on this server: that would deadlock.
            std::unique_lock lock(mutex_);
            // Recorded before the delay, so waitFor() can report a request whose reply is still
            // held back.
            seen_.push_back(seen);
            if (responder_) reply = responder_(seen);
            changed_.notify_all();
            // The wait releases the mutex, so other requests are handled meanwhile. Their
            // notifications wake it too, but only stopping_ ends the delay early.
            if (reply.delay.count() > 0) changed_.wait_for(lock, reply.delay, [this] { return stopping_; });
        }
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType.c_str());
    }

    httplib::Server own_;
    httplib::Server* server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    Responder responder_;
    std::vector<Seen> seen_;
};

}  // namespace NetTest
