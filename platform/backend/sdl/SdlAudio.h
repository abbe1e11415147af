#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/AudioBackend.h"

namespace Engine {

// Plays voices through SDL_mixer. No audio files ship with the game: each clip is synthesised the first
// time it is asked for, from its name - "bgm_*" tracks as slow looping chords, everything else as a
// short tone or noise burst.
class SdlAudio final : public AudioBackend {
public:
    // Null, with a log line, when there is no audio device.
    static std::unique_ptr<SdlAudio> open();
    SdlAudio() = default;  // use open(), which opens the device first
    ~SdlAudio() override;

    Voice play(const std::string& clip, float volume, bool loop) override;
    void pause(Voice voice) override;
    void resume(Voice voice) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    void setLoop(Voice voice, bool loop) override;
    VoiceState state(Voice voice) const override;

    // The synthesised samples of a clip (stereo, 16-bit, 44.1 kHz), for tests.
    static std::vector<std::int16_t> synthesise(const std::string& clip);

private:
    struct Clip {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunk(const std::string& clip);
    int channelOf(Voice voice) const;

    std::map<std::string, Clip> clips_;
    std::vector<Voice> channelVoice_;  // the voice each channel plays
    Voice next_ = 1;
};

}  // namespace Engine
