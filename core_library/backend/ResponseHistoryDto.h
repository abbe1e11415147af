/*
 * Pairs a status text with a time and hands both to a visitor by name.
 */
#pragma once

#include <cstdint>
#include <string>

namespace com::tamblix::backend {

struct ResponseHistoryDto {
    std::string status;
    std::int64_t time = 0;

    template <class V>
    void fields(V& v) {
        v("status", status);
        v("time", time);
    }
};

}  // namespace com::tamblix::backend
