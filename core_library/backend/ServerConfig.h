#pragma once

#include <string>

namespace com::tamblix::backend {

struct ServerConfig {
    std::string url;  // scheme, host and optional port, no trailing slash; empty: offline
    std::string key;  // mixed into every request's token; never logged
};

}  // namespace com::tamblix::backend
