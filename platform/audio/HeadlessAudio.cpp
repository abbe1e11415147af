/*
 * Simulates playback by arithmetic on clock readings, with no update step: a voice's state is
 * worked out whenever it is asked for. Control calls look the voice up with find, which hides
 * ended ones, and record a request only when something changes. Ended voices stay in the map until
 * the next play removes them.
 */
#include "platform/audio/HeadlessAudio.h"

#include <algorithm>
#include <cmath>

namespace Engine {

HeadlessAudio::HeadlessAudio(Clock clock, std::map<std::string, float, std::less<>> clipLengths,
                             float defaultLength)
    : clock_(std::move(clock)), lengths_(std::move(clipLengths)), defaultLength_(defaultLength) {}

float HeadlessAudio::clipLength(std::string_view clip) const {
    const auto it = lengths_.find(clip);
    return it == lengths_.end() ? defaultLength_ : it->second;
}

bool HeadlessAudio::ended(const VoiceData& v) const {
    if (v.stopped) return true;
    if (v.loop) return false;
    // Started at 10.0, paused at 10.4 and resumed at 12.0, a voice has played 0.4 + 0.5 = 0.9 s at
    // 12.5, so a 1 s clip is still going.
    const double played = v.playedBefore + (v.paused ? 0.0 : clock_() - v.resumedAt);
    return played >= clipLength(v.clip);
}

HeadlessAudio::VoiceData* HeadlessAudio::find(Voice voice) {
    const auto it = voices_.find(voice);
    // An ended voice counts as unknown, so late calls on it change and record nothing.
    return it == voices_.end() || ended(it->second) ? nullptr : &it->second;
}

void HeadlessAudio::record(AudioRequest::Kind kind, Voice voice, const VoiceData& v) {
    // Copies the voice's values as they are now, so callers change the voice first and record
    // afterwards.
    requests_.push_back({kind, voice, v.clip, v.volume, v.loop});
}

AudioBackend::Voice HeadlessAudio::play(const std::string& clip, float volume, bool loop) {
    std::erase_if(voices_, [this](const auto& entry) { return ended(entry.second); });
    // Numbers start at 1, as 0 means no voice, and are not reused, so an old number cannot reach a
    // newer voice.
    const Voice voice = nextVoice_++;
    const VoiceData& v = voices_.emplace(voice, VoiceData{clip, volume, loop, clock_(), 0.0}).first->second;
    record(AudioRequest::Kind::Play, voice, v);
    return voice;
}

void HeadlessAudio::pause(Voice voice) {
    VoiceData* v = find(voice);
    // Pausing twice would add the time since the last resume a second time.
    if (!v || v->paused) return;
    v->playedBefore += clock_() - v->resumedAt;
    v->paused = true;
    record(AudioRequest::Kind::Pause, voice, *v);
}

void HeadlessAudio::resume(Voice voice) {
    VoiceData* v = find(voice);
    if (!v || !v->paused) return;
    // Counting restarts here, which leaves the paused span out of the time played.
    v->resumedAt = clock_();
    v->paused = false;
    record(AudioRequest::Kind::Resume, voice, *v);
}

void HeadlessAudio::stop(Voice voice) {
    VoiceData* v = find(voice);
    if (!v) return;
    v->stopped = true;
    record(AudioRequest::Kind::Stop, voice, *v);
}

void HeadlessAudio::setVolume(Voice voice, float volume) {
    VoiceData* v = find(voice);
    if (!v || v->volume == volume) return;
    v->volume = volume;
    record(AudioRequest::Kind::Volume, voice, *v);
}

void HeadlessAudio::setLoop(Voice voice, bool loop) {
    VoiceData* v = find(voice);
    if (!v || v->loop == loop) return;
    // A clip that stops looping ends at the end of the round it is in.
    if (!loop) {
        const double played = v->playedBefore + (v->paused ? 0.0 : clock_() - v->resumedAt);
        const double length = clipLength(v->clip);
        // Whole rounds are dropped: 5 s into a 2 s loop leaves 1 s played, so the clip ends 1 s
        // later. Without this it would count as ended at once.
        v->playedBefore = length > 0.0 ? std::fmod(played, length) : 0.0;
        // Goes with the line above, which already includes the time up to now; otherwise that time
        // would count twice.
        v->resumedAt = clock_();
    }
    v->loop = loop;
    record(AudioRequest::Kind::Loop, voice, *v);
}

AudioBackend::VoiceState HeadlessAudio::state(Voice voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || ended(it->second)) return VoiceState::Stopped;
    return it->second.paused ? VoiceState::Paused : VoiceState::Playing;
}

std::vector<AudioRequest> HeadlessAudio::takeRequests() {
    // Only the mark moves on; requests() still returns the whole log.
    std::vector<AudioRequest> out(requests_.begin() + static_cast<std::ptrdiff_t>(taken_), requests_.end());
    taken_ = requests_.size();
    return out;
}

std::vector<std::string> HeadlessAudio::playing() const {
    std::vector<std::string> out;
    // The map is sorted by voice number, and numbers grow with each play, which gives the starting
    // order.
    for (const auto& [voice, v] : voices_)
        if (state(voice) == VoiceState::Playing) out.push_back(v.clip);
    return out;
}

float HeadlessAudio::volumeOf(Voice voice) const {
    // An ended voice still reports its last volume until a later play removes it.
    const auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace Engine
