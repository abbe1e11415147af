/*
 * Turns a source's settings into calls on back-end voices: one main voice for its own clip and a
 * list of one-shots. Setters store the value first and then pass it to the voices held, so it also
 * applies to later plays. Voice numbers mean something only to the back-end that gave them, so
 * they are used only while the generations match; Play and PlayOneShot drop outdated ones and take
 * over the new generation.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace Engine {

AudioBackend* AudioSource::backend() const {
    AudioSystem& system = AudioSystem::current();
    // A new source has generation 0 while the system is at 1 or more, so this is null until the
    // first play, and the setters then only store their values.
    return system.generation() == generation_ ? &system.backend() : nullptr;
}

void AudioSource::setClip(std::string clip) {
    if (clip == clip_) return;
    if (auto* b = backend(); b && main_) b->stop(main_);
    // Cleared even when the back-end was replaced, as the number no longer belongs to this clip.
    main_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (auto* b = backend(); b && main_) b->setLoop(main_, loop);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

void AudioSource::applyVolume() {
    AudioBackend* b = backend();
    if (!b) return;
    if (main_) b->setVolume(main_, effectiveVolume(1.0f));
    // Each shot keeps its own scale, so a volume of 0.5 gives a shot of scale 0.5 a volume of
    // 0.25.
    for (const Shot& s : shots_)
        b->setVolume(s.voice, effectiveVolume(s.scale));
}

void AudioSource::pruneShots() {
    // Without a matching back-end all shots are dropped, as their voices cannot be asked.
    AudioBackend* b = backend();
    std::erase_if(
        shots_, [b](const Shot& s) { return !b || b->state(s.voice) == AudioBackend::VoiceState::Stopped; });
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource: cannot play a disabled audio source ({})", gameObject().path());
        return;
    }
    if (paused_) {
        const AudioBackend* b = backend();
        // Must be read before UnPause, which resumes the voice. If the clip was changed or had
        // ended, there is nothing to resume, so the one-shots go on and the clip starts anew
        // below.
        const bool clipPaused = b && main_ && b->state(main_) == AudioBackend::VoiceState::Paused;
        UnPause();
        if (clipPaused) return;
    }
    AudioSystem& system = AudioSystem::current();
    if (system.generation() != generation_) {
        main_ = 0;
        shots_.clear();
        generation_ = system.generation();
    }
    AudioBackend& b = system.backend();
    // Play on a running clip restarts it; without this stop the old voice would go on with no one
    // holding its number.
    if (main_) b.stop(main_);
    main_ = clip_.empty() ? 0 : b.play(clip_, effectiveVolume(1.0f), loop_);
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource: cannot play a disabled audio source ({})", gameObject().path());
        return;
    }
    if (clip.empty()) return;
    AudioSystem& system = AudioSystem::current();
    if (system.generation() != generation_) {
        main_ = 0;
        shots_.clear();
        generation_ = system.generation();
    }
    pruneShots();
    const float scale = std::max(0.0f, volumeScale);
    // Voice 0 means nothing started, so it is not kept.
    if (const auto voice = system.backend().play(clip, effectiveVolume(scale), false))
        shots_.push_back({voice, scale});
}

void AudioSource::Pause() {
    AudioBackend* b = backend();
    if (!b) return;
    // Set only with a matching back-end: a source that has not played yet does not become paused.
    paused_ = true;
    if (main_) b->pause(main_);
    for (const Shot& s : shots_)
        b->pause(s.voice);
}

void AudioSource::UnPause() {
    paused_ = false;
    AudioBackend* b = backend();
    if (!b) return;
    if (main_) b->resume(main_);
    for (const Shot& s : shots_)
        b->resume(s.voice);
}

void AudioSource::Stop() {
    paused_ = false;
    if (AudioBackend* b = backend()) {
        if (main_) b->stop(main_);
        for (const Shot& s : shots_)
            b->stop(s.voice);
    }
    // Forgotten even when the back-end was replaced, so a second Stop, as when OnDestroy follows
    // OnDisable, finds nothing to do.
    main_ = 0;
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioBackend* b = backend();
    if (!b) return false;
    if (main_ && b->state(main_) == AudioBackend::VoiceState::Playing) return true;
    return std::any_of(shots_.begin(), shots_.end(),
                       [b](const Shot& s) { return b->state(s.voice) == AudioBackend::VoiceState::Playing; });
}

}  // namespace Engine
