/*
 * Carries a consent reply's user record, with fields passing the members to a visitor under their
 * JSON names. A newly made record reads as user 0 with the policy not accepted.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core_library/backend/ResponseHistoryDto.h"

namespace com::tamblix::backend {

// The payload of a consent reply.
struct ResponseUserDto {
    std::int64_t id = 0;  // the user id
    std::string deviceId;
    int idfa = 0;
    int platform = 0;
    int time = 0;
    bool acceptedLastPolicy = false;
    ResponseHistoryDto lastPolicy;

    // Members go in as lvalues, so a visitor can fill them.
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("deviceId", deviceId);
        v("idfa", idfa);
        v("platform", platform);
        v("time", time);
        v("acceptedLastPolicy", acceptedLastPolicy);
        v("lastPolicy", lastPolicy);
    }
};

}  // namespace com::tamblix::backend
