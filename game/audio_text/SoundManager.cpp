/*
 * Keeps the effects and the tracks in two lists and plays them through child audio sources built
 * on waking. Effects are looked up by name for each call, while music goes through lastMusic_, the
 * one current track that volume and mute changes act on. That pointer refers to an element of
 * music_, so the list must not be resized or reordered once a track has been chosen. The instance
 * pointer and the bean registration are set on waking and taken back by release.
 */
#include "game/audio_text/SoundManager.h"

#include <utility>

#include "game/framework/BeanRef.h"
#include "game/framework/GrandManager.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/io/Json.h"
#include "platform/io/TextAssets.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"

using Vellicor::Bean::BeanRef;
using Vellicor::Managers::GrandManager;

SoundManager* SoundManager::_instance = nullptr;

SoundManager::SoundManager(SoundList inList)
    : music_(std::move(inList.music)), sounds_(std::move(inList.sounds)) {}

SoundManager::~SoundManager() {
    release();
}

SoundList SoundManager::loadSoundList(std::string_view inAsset) {
    SoundList list;
    const auto text = Engine::Runtime::current().assets().load(inAsset);
    if (!text) {
        Engine::Log::error("Sound list \"{}\" not found; the game runs silent", inAsset);
        return list;
    }
    // A failed read returns the list as it stands after one error line. A successful read may
    // still have skipped entries; each of these gets a warning and the rest of the list is used.
    Engine::Json::ReadReport report;
    if (!Engine::Json::read(*text, list, &report)) {
        Engine::Log::error("Sound list \"{}\" unreadable ({}); the game runs silent", inAsset, report.error);
        return list;
    }
    for (const std::string& skipped : report.skipped)
        Engine::Log::warning("Sound list \"{}\": {}", inAsset, skipped);
    return list;
}

SoundManager* SoundManager::Instance() {
    if (!_instance)
        Engine::Log::error("SoundManager not present in the scene. Please add GameManager object");
    return _instance;
}

const Vellicor::Bean::BeanTable& SoundManager::beanTable() {
    // Registered under the interface, so beans that inject ISoundManager receive this component
    // without knowing its class.
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<SoundManager>().provides<ISoundManager>();
    return table;
}

void SoundManager::Play(const std::string& name) {
    const auto data = PersistentDataManager::Instance();
    // Without a live record the mute flag is unknown, so the effect is not started.
    if (!data || data->soundMuted) return;
    if (Sound* sound = getSound(name)) sound->Play();
}

// Range leaves out its upper bound: a count of 4 draws 0 to 3, and adding 1 gives the suffixes 1
// to 4.
void SoundManager::PlayRandom(const std::string& name, int count) {
    // 1 to count; a count below 1 gives 1.
    Play(name + std::to_string(Engine::Random::Range(0, count) + 1));
}

void SoundManager::PlayClick() {
    Play(std::string(clickSound));
}

void SoundManager::Stop(const std::string& name) {
    if (Sound* sound = getSound(name)) sound->Stop();
}

void SoundManager::StopAll() {
    for (Sound& sound : sounds_)
        sound.Stop();
}

void SoundManager::StopSounds() {
    for (Sound& sound : sounds_)
        if (&sound != lastMusic_) sound.Stop();
}

void SoundManager::PlayMusic(const std::string& name) {
    // The old track is paused before the lookup, so an unknown name leaves silence and no current
    // track rather than the old music.
    if (lastMusic_) lastMusic_->Pause();
    lastMusic_ = getMusic(name);
    if (!lastMusic_) return;
    const auto data = PersistentDataManager::Instance();
    // The track is already current here, so ToggleMusic can start it once the music is no longer
    // muted.
    if (!data || data->musicMuted) return;
    if (Engine::AudioSource* source = lastMusic_->source()) source->setVolume(data->musicVolume);
    lastMusic_->PlayMusic();
}

void SoundManager::SetMusicVolume(float inVolume) {
    // Changes the source alone, not the saved setting; the next start of a track works its volume
    // out from the record again.
    if (!lastMusic_) return;
    if (Engine::AudioSource* source = lastMusic_->source()) source->setVolume(inVolume);
}

float SoundManager::GetMusicVolume() {
    // Reads what the source plays at now, which after SetMusicVolume can differ from the saved
    // volume.
    const Engine::AudioSource* source = lastMusic_ ? lastMusic_->source() : nullptr;
    return source ? source->volume() : 0.0f;
}

void SoundManager::ToggleMusic() {
    const auto data = PersistentDataManager::Instance();
    if (!lastMusic_ || !data) return;
    // The flag is read, not flipped, so the caller must change it in the record before calling
    // this.
    if (data->musicMuted)
        lastMusic_->Pause();
    else
        lastMusic_->PlayMusic();
}

Sound* SoundManager::getSound(std::string_view name) {
    // The first match wins, so a later entry with the same name is never reached.
    for (Sound& sound : sounds_)
        if (sound.name == name) return &sound;
    Engine::Log::warning("SoundManager: No sound found ({})", name);
    return nullptr;
}

Sound* SoundManager::getMusic(std::string_view name) {
    for (Sound& track : music_)
        if (track.name == name) return &track;
    Engine::Log::warning("SoundManager: No music found ({})", name);
    return nullptr;
}

void SoundManager::Awake() {
    // The sources are built before the bean is attached, so a manager that receives it can play at
    // once.
    _instance = this;
    buildSources();
    GrandManager::attachBean(BeanRef::of(this));
}

// Registered again when enabled again, or the managers would keep playing into nothing after the
// object was once switched off. A no-op right after waking.
void SoundManager::OnEnable() {
    GrandManager::attachBean(BeanRef::of(this));
}

void SoundManager::OnDisable() {
    GrandManager::deattachBean(BeanRef::of(this));
}

void SoundManager::OnDestroy() {
    release();
}

void SoundManager::buildSources() {
    Engine::Runtime& runtime = gameObject().runtime();
    // Tracks get their child object's name from their position, "music_0", "music_1" and so on,
    // while effects use their own name; the lookups go by Sound::name and do not depend on either.
    for (std::size_t i = 0; i < music_.size(); ++i) {
        Engine::GameObject& child = runtime.createObject("music_" + std::to_string(i), &transform());
        music_[i].SetSource(child.AddComponent<Engine::AudioSource>());
    }
    for (Sound& sound : sounds_) {
        Engine::GameObject& child = runtime.createObject(sound.name, &transform());
        sound.SetSource(child.AddComponent<Engine::AudioSource>());
    }
}

// A destroyed manager must not stay the instance nor a bean; the managers would reach freed memory.
void SoundManager::release() {
    // Awake replaces the instance without asking, so an older manager that goes later must leave
    // the newer one in place. Both OnDestroy and the destructor come here, and a repeated call
    // finds nothing left to clear in the pointer.
    if (_instance == this) _instance = nullptr;
    GrandManager::deattachDestroyed(*this);
}
