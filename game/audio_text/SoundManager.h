#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/audio_text/ISoundManager.h"
#include "game/audio_text/Sound.h"
#include "game/audio_text/SoundList.h"
#include "game/framework/BeanTable.h"
#include "platform/core/Component.h"

// The scene's audio: plays effects by name, switches the music track and applies the saved volumes and
// mute flags. The lists are scene data, given when the component is added and fixed from then on. On
// waking it becomes the instance, builds one child object with an audio source per clip and registers
// itself as a bean, which hands it to the music and pause managers; disabling it unregisters it.
class SoundManager final : public Engine::Component, public ISoundManager {
public:
    static constexpr std::string_view soundListAsset = "sounds";
    static constexpr std::string_view clickSound = "ui_click";

    SoundManager() = default;
    explicit SoundManager(SoundList inList);
    ~SoundManager() override;

    // The content file's lists; empty lists (with an error line) when it is missing or unreadable.
    static SoundList loadSoundList(std::string_view inAsset = soundListAsset);

    // The component, or null with an error line.
    static SoundManager* Instance();
    static const Vellicor::Bean::BeanTable& beanTable();

    void Play(const std::string& name);
    // Plays name + a random number from 1 to count ("fx_spark_spawn_" + 1..4).
    void PlayRandom(const std::string& name, int count);
    void PlayClick();
    void Stop(const std::string& name);
    // Every effect; the music goes on.
    void StopAll() override;
    // Every effect that is not the current track.
    void StopSounds();
    // Pauses the current track and switches to name; a muted track becomes current but stays silent.
    void PlayMusic(const std::string& name) override;
    // The current track's source volume; nothing (0) without a current track.
    void SetMusicVolume(float inVolume) override;
    float GetMusicVolume() override;
    // Applies the saved music mute flag to the current track.
    void ToggleMusic();
    // The effects read the saved mute flag on every start, so there is nothing to apply.
    void ToggleMute() {}

    // The first effect (track) of that name, or null with a warning.
    Sound* getSound(std::string_view name);
    Sound* getMusic(std::string_view name);

    const std::vector<Sound>& music() const { return music_; }
    const std::vector<Sound>& sounds() const { return sounds_; }
    // The current track, or null before the first is chosen.
    const Sound* lastMusic() const { return lastMusic_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void buildSources();
    void release();

    static SoundManager* _instance;

    std::vector<Sound> music_;
    std::vector<Sound> sounds_;
    Sound* lastMusic_ = nullptr;
};
