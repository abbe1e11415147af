/*
 * Holds the runtime's audio back-end. Construction and later swaps both go through setBackend,
 * which keeps the back-end, the headless pointer and the generation in step.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Runtime.h"

namespace Engine {
namespace {

double engineUnscaledTime() {
    // Without a running engine the clock stands at 0, so clips do not advance.
    return Runtime::hasCurrent() ? Runtime::current().time().unscaledTime : 0.0;
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(std::make_unique<HeadlessAudio>(engineUnscaledTime)) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : EngineSystem(Order::NoHooks) {
    setBackend(std::move(backend));
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<HeadlessAudio>(engineUnscaledTime);
    // Taken before the move below empties the local pointer.
    headless_ = dynamic_cast<HeadlessAudio*>(backend.get());
    backend_ = std::move(backend);
    ++generation_;
}

AudioSystem& AudioSystem::current() {
    return Runtime::current().system<AudioSystem>();
}

}  // namespace Engine
