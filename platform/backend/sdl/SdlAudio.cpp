/*
 * Turns clip names into sound and plays them on a fixed set of SDL_mixer channels. play() gets the
 * clip from chunk(), which synthesises it on first use and keeps it in clips_, then notes the new
 * voice id in channelVoice_ under the channel the mixer picked. Later calls find the channel again
 * through channelOf(), so an id whose channel has gone to another voice matches nothing. open()
 * comes first: it opens the device and sizes the channel table.
 */
#include "platform/backend/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <SDL.h>

#include "platform/log/Log.h"

namespace Engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 32;

// Equal temperament: 12 semitones double the frequency, so 0 gives 440 Hz, 12 gives 880 and -12
// gives 220.
float noteHz(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

void addTone(std::vector<float>& out, std::size_t from, std::size_t length, float hz, float gain) {
    for (std::size_t i = 0; i < length && from + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Fades in over the first 50 ms and out over the last 50 (2205 samples), so notes meet at
        // bar lines and at the loop point without a click.
        const float env =
            std::min(1.0f, t * 20.0f) * std::min(1.0f, static_cast<float>(length - i) / (kRate * 0.05f));
        out[from + i] += gain * env * std::sin(2 * std::numbers::pi_v<float> * hz * t);
    }
}

std::vector<float> music(std::size_t seed) {
    // Four bars of a gentle chord progression, looping cleanly.
    static const int progressions[4][4] = {{0, 5, 7, 3}, {0, 8, 3, 7}, {0, 3, 5, 7}, {0, 7, 8, 5}};
    const int* prog = progressions[seed % 4];
    const int root = -12 + static_cast<int>(seed % 7);
    const std::size_t bar = kRate * 2;
    std::vector<float> out(bar * 4, 0.0f);
    // Each bar is 88200 samples (2 s) of a major triad; three tones at gain 0.08 stay within 0.24.
    for (int b = 0; b < 4; ++b)
        for (int n : {0, 4, 7})
            addTone(out, bar * static_cast<std::size_t>(b), bar, noteHz(root + prog[b] + n), 0.08f);
    return out;
}

std::vector<float> effect(std::size_t seed) {
    const std::size_t length = kRate * (8 + seed % 25) / 100;  // 0.08 to 0.32 s
    std::vector<float> out(length, 0.0f);
    const bool noise = seed % 5 == 0;
    const float start = noteHz(static_cast<int>(seed % 24)), end = start * (seed % 2 ? 1.5f : 0.7f);
    // The xorshift below could never leave zero; the low bit keeps its start non-zero.
    std::uint32_t state = static_cast<std::uint32_t>(seed) | 1u;
    float phase = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(length);
        const float env = (1 - t) * std::min(1.0f, t * 40.0f);
        if (noise) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            out[i] = 0.25f * env * (static_cast<float>(state % 2000) / 1000.0f - 1.0f);
        } else {
            // Summing the phase keeps the wave continuous while its frequency slides from start to
            // end.
            phase += 2 * std::numbers::pi_v<float> * (start + (end - start) * t) / kRate;
            out[i] = 0.3f * env * std::sin(phase);
        }
    }
    return out;
}

}  // namespace

std::vector<std::int16_t> SdlAudio::synthesise(const std::string& clip) {
    const std::size_t seed = std::hash<std::string>{}(clip);
    const std::vector<float> mono = clip.starts_with("bgm_") ? music(seed) : effect(seed);
    std::vector<std::int16_t> stereo(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i)
        stereo[2 * i] = stereo[2 * i + 1] =
            static_cast<std::int16_t>(std::clamp(mono[i], -1.0f, 1.0f) * 32000.0f);
    return stereo;
}

std::unique_ptr<SdlAudio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warning("no audio device ({}); the game runs silent", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    auto audio = std::make_unique<SdlAudio>();
    audio->channelVoice_.assign(kChannels, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    // Channels stop before their chunks are freed; the sample vectors go last, with clips_.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : clips_)
        Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto& c = clips_[clip];
    if (!c.chunk) {
        c.samples = synthesise(clip);
        // The chunk points into c.samples without copying, so the vector must stay unchanged while
        // the chunk lives. Map nodes don't move when other clips are added.
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),
                                    static_cast<Uint32>(c.samples.size() * sizeof(std::int16_t)));
    }
    return c.chunk;
}

int SdlAudio::channelOf(Voice voice) const {
    for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice && voice != 0) return static_cast<int>(ch);
    return -1;
}

AudioBackend::Voice SdlAudio::play(const std::string& clip, float volume, bool loop) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // With all channels busy the mixer returns -1 and the caller gets 0, which stands for no
    // voice; real ids start at 1.
    if (ch < 0 || ch >= kChannels) return 0;
    Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    channelVoice_[static_cast<std::size_t>(ch)] = next_;
    return next_++;
}

void SdlAudio::pause(Voice voice) {
    if (const int ch = channelOf(voice); ch >= 0) Mix_Pause(ch);
}
void SdlAudio::resume(Voice voice) {
    if (const int ch = channelOf(voice); ch >= 0) Mix_Resume(ch);
}
void SdlAudio::stop(Voice voice) {
    if (const int ch = channelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<std::size_t>(ch)] = 0;
    }
}
void SdlAudio::setVolume(Voice voice, float volume) {
    if (const int ch = channelOf(voice); ch >= 0)
        Mix_Volume(ch, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
void SdlAudio::setLoop(Voice, bool) {
    // SDL_mixer fixes the loop count when a channel starts; sources restart a voice to change it.
}

AudioBackend::VoiceState SdlAudio::state(Voice voice) const {
    const int ch = channelOf(voice);
    // A voice that ran out keeps its table entry until the channel is reused, so the mixer is
    // asked too. Mix_Playing also counts paused channels, hence the order of the tests.
    if (ch < 0 || !Mix_Playing(ch)) return VoiceState::Stopped;
    return Mix_Paused(ch) ? VoiceState::Paused : VoiceState::Playing;
}

}  // namespace Engine
