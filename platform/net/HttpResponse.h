#pragma once

#include <string>

namespace Engine {

// The outcome of one request: either a reply (any status, body as sent) or a transport error.
struct HttpResponse {
    long status = 0;  // 0 when no HTTP reply arrived
    std::string body;
    std::string error;  // why no reply arrived ("offline", a time-out, a TLS failure ...); empty otherwise

    bool replied() const { return error.empty(); }
};

}  // namespace Engine
