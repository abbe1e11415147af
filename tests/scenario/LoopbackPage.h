/*
 * Serves a tiny HTTP page from a background thread, one connection at a time, so that a test can
 * let a request succeed or stall. The constructor is listening before it starts the thread, so the
 * address is usable as soon as it returns. The thread polls in short slices to notice a stop
 * request, and the destructor waits for it before closing the sockets.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ScenarioTest {

// A web page on 127.0.0.1 and a free port for the connectivity probe: it answers every GET with 200,
// or takes the request and never answers. Nothing but loopback is ever contacted.
class LoopbackPage {
public:
    enum class Mode { Answer, Hang };

    explicit LoopbackPage(Mode mode) : mode_(mode) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("no socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, which getsockname() reads back below.
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port_ = ntohs(address.sin_port);
        // Started last, because serve() uses the listener at once.
        thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
    }
    ~LoopbackPage() {
        // The thread is joined before any socket is closed, since until then it may still poll the
        // listener or add to held_.
        thread_.request_stop();
        thread_.join();
        for (int held : held_)
            ::close(held);
        ::close(listener_);
    }
    LoopbackPage(const LoopbackPage&) = delete;
    LoopbackPage& operator=(const LoopbackPage&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/generate_204"; }
    // Counted in both modes once reading has ended and before a reply goes out, so a client that
    // has its answer is already included.
    int requests() const { return requests_.load(); }

private:
    void serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{listener_, POLLIN, 0};
            // A timeout of 20 ms leads back to the stop check, so shutdown never hangs on a quiet
            // listener.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            readRequest(connection, stop);
            ++requests_;
            // The connection stays open, so the client sees neither a reply nor an end.
            if (mode_ == Mode::Hang) {
                held_.push_back(connection);
                continue;
            }
            static constexpr char reply[] =
                "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            // Without MSG_NOSIGNAL, a client that has already gone could end the process with
            // SIGPIPE. The size leaves out the closing zero byte.
            [[maybe_unused]] const auto sent = ::send(connection, reply, sizeof(reply) - 1, MSG_NOSIGNAL);
            ::close(connection);
        }
    }

    // Collects the pieces until the blank line after the headers, so an end mark split over two
    // reads is still found. A GET has no body to wait for.
    static void readRequest(int connection, const std::stop_token& stop) {
        std::string text;
        char buffer[1024];
        while (!stop.stop_requested() && text.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 20) <= 0) continue;
            const auto got = ::recv(connection, buffer, sizeof(buffer), 0);
            if (got <= 0) return;
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }

    Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::vector<int> held_;  // only the serving thread touches it until it has stopped
    std::jthread thread_;
};

}  // namespace ScenarioTest
