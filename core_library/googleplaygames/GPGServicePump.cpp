/*
 * Drains the watched queue once per Update, passing the current frame number, and does nothing
 * once the queue has expired.
 */
#include "core_library/googleplaygames/GPGServicePump.h"

#include "platform/core/Time.h"

namespace com::tamblix::googleplaygames {

void GPGServicePump::Update() {
    if (const auto queue = queue_.lock()) queue->drain(Engine::Time::frameCount());
}

}  // namespace com::tamblix::googleplaygames
