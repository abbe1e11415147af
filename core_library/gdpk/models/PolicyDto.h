#pragma once

#include <cstdint>
#include <string>

#include "core_library/backend/IRequest.h"

namespace com::tamblix::gdpk::models {

// The body or query of a consent request.
struct PolicyDto : backend::IRequest {
    std::string deviceId;
    int platform = 0;
    std::int64_t time = 0;
    std::string idfa;
    std::string idfaError;
    std::string appVersion;

    template <class V>
    void fields(V& v) {
        v("deviceId", deviceId);
        v("platform", platform);
        v("time", time);
        v("idfa", idfa);
        v("idfaError", idfaError);
        v("appVersion", appVersion);
    }

    // deviceId followed by time in decimal.
    std::string ToString() const override;
    // "?deviceId=...&idfa=...&time=...", each value percent-encoded.
    std::string ToParametrs() const override;
};

}  // namespace com::tamblix::gdpk::models
