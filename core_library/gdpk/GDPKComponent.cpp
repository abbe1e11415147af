/*
 * Posts an acceptance on Start, keeping the client as a member so the post outlives the call.
 */
#include "core_library/gdpk/GDPKComponent.h"

#include "core_library/backend/BackendController.h"

namespace com::tamblix::gdpk {

void GDPKComponent::Start() {
    if (!client) client = std::make_shared<GDPK>(backend::BackendController::Instance());
    client->sendAsync(true);
}

}  // namespace com::tamblix::gdpk
