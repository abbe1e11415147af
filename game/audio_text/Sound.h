#pragma once

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

// One named clip of the sound list, played through an audio source of its own. The saved volumes scale
// every start; without a live record nothing plays, since the player's settings are unknown.
class Sound {
public:
    std::string name;  // the key by which it is played
    std::string clip;
    float volume = 0.5f;
    float volumeMod = 1.0f;

    // Keeps the source and gives it the clip.
    void SetSource(Engine::AudioSource& src);
    Engine::AudioSource* source() const { return source_.get(); }

    // Once, beside anything already playing, at volume x volumeMod x the saved sound volume.
    void Play();
    void Stop();
    void Pause();
    // Loops at volume x volumeMod x the saved music volume; starts (or resumes) unless it already plays.
    void PlayMusic();

    // The part the sound list fills.
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("volume", volume);
        v("volumeMod", volumeMod);
    }

private:
    Engine::Ref<Engine::AudioSource> source_;
};
