/*
 * Holds one upload as plain members and passes them, each under its field name, to a visitor.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core_library/backend/IRequest.h"

namespace com::tamblix::saves {

// The upload of the saved record.
struct RequestSaveDataDto : backend::IRequest {
    int stateVersion = 0;
    std::string appVersion;
    std::string deviceId;
    std::string idfa;
    std::int64_t time = 0;
    std::string fbId;
    std::string appleId;
    std::string data;  // the saved record's JSON text

    // Members go by mutable reference, so a visitor can read or fill them. A new member must be
    // listed here or visitors miss it.
    template <class V>
    void fields(V& v) {
        v("stateVersion", stateVersion);
        v("appVersion", appVersion);
        v("deviceId", deviceId);
        v("idfa", idfa);
        v("time", time);
        v("fbId", fbId);
        v("appleId", appleId);
        v("data", data);
    }

    // No separator stands between the two: device "ab" at time 5 gives "ab5".
    std::string ToString() const override { return deviceId + std::to_string(time); }
    std::string ToParametrs() const override { return {}; }
};

}  // namespace com::tamblix::saves
