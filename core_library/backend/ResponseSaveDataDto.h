#pragma once

#include <string>

namespace com::tamblix::backend {

// The payload of a download.
struct ResponseSaveDataDto {
    std::string id;
    std::string data;  // the saved record's JSON text
    std::string serverTime;

    template <class V>
    void fields(V& v) {
        v("id", id);
        v("data", data);
        v("serverTime", serverTime);
    }
};

}  // namespace com::tamblix::backend
