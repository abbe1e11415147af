#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace Engine {

// Plays clips by name through the engine's audio back-end: one clip of its own (Play, loop, pause) and
// any number of one-shot effects on top. Volume and mute reach what is playing at once. Disabling or
// destroying the source stops everything it plays.
class AudioSource : public Component {
public:
    const std::string& clip() const { return clip_; }
    // A different clip stops the one playing.
    void setClip(std::string clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);

    // Starts the clip from its beginning; a paused source resumes where it was instead.
    void Play();
    // Plays a clip once at volume x volumeScale, beside whatever the source plays.
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    // Something of this source is playing (paused does not count).
    bool isPlaying() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Shot {
        AudioBackend::Voice voice;
        float scale;
    };

    // The back-end, or null after it was replaced (the voices held then belong to the old one).
    AudioBackend* backend() const;
    float effectiveVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void applyVolume();
    void pruneShots();

    std::string clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;
    AudioBackend::Voice main_ = 0;
    std::vector<Shot> shots_;
    std::uint64_t generation_ = 0;
};

}  // namespace Engine
