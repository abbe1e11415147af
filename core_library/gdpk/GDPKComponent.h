#pragma once

#include <memory>

#include "core_library/gdpk/GDPK.h"
#include "platform/core/Component.h"

namespace com::tamblix::gdpk {

// Sends the acceptance through the older consent client when it first starts, off the main thread.
// No scene holds one.
class GDPKComponent : public Engine::Component {
public:
    void Start() override;
    void Update() override {}

    // The client to use; when none is set, Start makes one from the backend client's services.
    std::shared_ptr<GDPK> client;
};

}  // namespace com::tamblix::gdpk
