#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineSystem.h"

namespace Engine {

class HeadlessAudio;

// The engine's audio, a system of the runtime: the back-end that plays voices, headless unless the window
// back-end puts in a real one. Headless clips are timed on the running engine's unscaled time, so a time
// scale of 0 (the game's pause during an advertisement) does not stop them.
class AudioSystem final : public EngineSystem {
public:
    AudioSystem();
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    AudioBackend& backend() { return *backend_; }
    // Replaces the back-end; voices of the old one are forgotten by every source.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The back-end when it is the headless one, for tests and scripts; otherwise null.
    HeadlessAudio* headless() const { return headless_; }
    // Grows with each setBackend, so sources can tell voices of an old back-end from new ones.
    std::uint64_t generation() const { return generation_; }

    // The audio of the running engine; tests give it a fresh back-end with setBackend.
    static AudioSystem& current();

private:
    std::unique_ptr<AudioBackend> backend_;
    HeadlessAudio* headless_ = nullptr;
    std::uint64_t generation_ = 0;
};

}  // namespace Engine
