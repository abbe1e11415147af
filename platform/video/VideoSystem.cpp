/*
 * Owns the current video back-end and numbers each replacement, so that players can tell when
 * their movie ids have expired.
 */
#include "platform/video/VideoSystem.h"

#include "platform/core/Runtime.h"
#include "platform/video/HeadlessVideo.h"

namespace Engine {
namespace {

double engineUnscaledTime() {
    // Reads 0 while no engine is running, so the clock can be called at that time too.
    return Runtime::hasCurrent() ? Runtime::current().time().unscaledTime : 0.0;
}

}  // namespace

VideoSystem::VideoSystem() : VideoSystem(std::make_unique<HeadlessVideo>(engineUnscaledTime)) {}

VideoSystem::VideoSystem(std::unique_ptr<VideoBackend> backend) : EngineSystem(Order::NoHooks) {
    setBackend(std::move(backend));
}

void VideoSystem::setBackend(std::unique_ptr<VideoBackend> backend) {
    if (!backend) backend = std::make_unique<HeadlessVideo>(engineUnscaledTime);
    // Must be read before the move empties `backend`; it is null for any other kind of back-end.
    headless_ = dynamic_cast<HeadlessVideo*>(backend.get());
    backend_ = std::move(backend);
    // The constructors come through here too, so the first generation is 1 and never matches a
    // player's initial 0.
    ++generation_;
}

VideoSystem& VideoSystem::current() {
    return Runtime::current().system<VideoSystem>();
}

}  // namespace Engine
