#pragma once

#include <cstdint>
#include <string>

#include "core_library/backend/IRequest.h"

namespace com::tamblix::backend {

// The download of the saved record by user id.
struct RequestSaveDataUserDto : IRequest {
    std::int64_t user_id = 0;

    template <class V>
    void fields(V& v) {
        v("user_id", user_id);
    }

    std::string ToString() const override { return std::to_string(user_id); }
    std::string ToParametrs() const override { return std::to_string(user_id); }
};

}  // namespace com::tamblix::backend
