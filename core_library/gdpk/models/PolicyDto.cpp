/*
 * Builds the text that GDPK::token signs and a query string.
 */
#include "core_library/gdpk/models/PolicyDto.h"

#include "platform/net/Url.h"

namespace com::tamblix::gdpk::models {

std::string PolicyDto::ToString() const {
    return deviceId + std::to_string(time);
}

std::string PolicyDto::ToParametrs() const {
    using Engine::Url;
    // Encoding keeps an & or = inside a value from splitting the query.
    return "?deviceId=" + Url::encodeComponent(deviceId) + "&idfa=" + Url::encodeComponent(idfa) +
           "&time=" + std::to_string(time);
}

}  // namespace com::tamblix::gdpk::models
