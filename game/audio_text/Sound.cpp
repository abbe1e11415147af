/*
 * Ties a listed clip to its audio source and starts it at a volume worked out from the saved
 * settings; SetSource must come first, as the other calls do nothing without a source.
 */
#include "game/audio_text/Sound.h"

#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"

void Sound::SetSource(Engine::AudioSource& src) {
    source_ = src.ref<Engine::AudioSource>();
    src.setClip(clip);
}

void Sound::Play() {
    Engine::AudioSource* src = source();
    const auto data = PersistentDataManager::Instance();
    if (!src || !data) return;
    // With volume 0.5, volumeMod 1 and a saved sound volume of 0.8 the clip starts at 0.4.
    src->PlayOneShot(clip, volume * volumeMod * data->soundVolume);
}

void Sound::Stop() {
    if (Engine::AudioSource* src = source()) src->Stop();
}

void Sound::Pause() {
    if (Engine::AudioSource* src = source()) src->Pause();
}

void Sound::PlayMusic() {
    Engine::AudioSource* src = source();
    const auto data = PersistentDataManager::Instance();
    if (!src || !data) return;
    src->setLoop(true);
    src->setVolume(volume * volumeMod * data->musicVolume);
    if (!src->isPlaying()) src->Play();
}
