#pragma once

#include <string>

#include "core_library/backend/IRequest.h"
#include "platform/net/Url.h"

namespace com::tamblix::backend {

// The download of the saved record by social-network id.
struct RequestSaveDataFBDto : IRequest {
    std::string fb_id;

    template <class V>
    void fields(V& v) {
        v("fb_id", fb_id);
    }

    std::string ToString() const override { return fb_id; }
    // A path segment, so encoded.
    std::string ToParametrs() const override { return Engine::Url::encodeComponent(fb_id); }
};

}  // namespace com::tamblix::backend
