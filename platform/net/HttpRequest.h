#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// One HTTP request. The address is split into the server's base and the path so that an unconfigured
// server (empty base) is recognised as "offline" without ever building a URL that could leave the machine.
struct HttpRequest {
    std::string method = "GET";
    std::string base;  // scheme, host and optional port, no trailing slash; empty: offline
    std::string path;  // appended to `base` as it is: encode its parts first (Url::encodeComponent)
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout{0};  // 0: the client's default

    std::string url() const { return base + path; }
    bool offline() const { return base.empty(); }
};

}  // namespace Engine
