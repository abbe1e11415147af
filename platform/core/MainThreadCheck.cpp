/*
 * Ends the program through a fatal log line naming the offending call; fail is [[noreturn]], so
 * Log::fatal must not come back.
 */
#include "platform/core/MainThreadCheck.h"

#include "platform/log/Log.h"

namespace Engine {

void MainThreadCheck::fail(std::string_view inCall) {
    Log::fatal(
        "{} was called off the main thread. Hand the work to the main thread instead: "
        "Runtime::deferredWork().post (or DeferredWork::post with its handle) for engine work, "
        "GM::sendMailMainThread for a mail.",
        inCall);
}

}  // namespace Engine
