#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// What the platform plays: voices, each one clip started at a volume, that end by themselves unless they
// loop. The window back-end plays them for real; HeadlessAudio records them. Volumes are 0..1 and
// already include the source's mute and one-shot scale.
class AudioBackend {
public:
    using Voice = std::uint64_t;  // 0: no voice
    enum class VoiceState { Stopped, Playing, Paused };

    AudioBackend() = default;
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // Starts the clip from its beginning; 0 when nothing could be started.
    virtual Voice play(const std::string& clip, float volume, bool loop) = 0;
    virtual void pause(Voice voice) = 0;
    virtual void resume(Voice voice) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void setLoop(Voice voice, bool loop) = 0;
    // Stopped also for an unknown or ended voice.
    virtual VoiceState state(Voice voice) const = 0;
};

}  // namespace Engine
