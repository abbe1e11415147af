#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioRequest.h"

namespace Engine {

// Audio without a sound device, for tests and scripted runs: it records every request and lets a clip
// "play" for its length from a table (1 s for a clip not in it), measured on the given clock (seconds).
// A looping clip plays until it is stopped; a paused one keeps its place.
class HeadlessAudio final : public AudioBackend {
public:
    using Clock = std::function<double()>;

    explicit HeadlessAudio(Clock clock, std::map<std::string, float, std::less<>> clipLengths = {},
                           float defaultLength = 1.0f);

    void setClipLength(std::string clip, float seconds) { lengths_[std::move(clip)] = seconds; }
    float clipLength(std::string_view clip) const;

    Voice play(const std::string& clip, float volume, bool loop) override;
    void pause(Voice voice) override;
    void resume(Voice voice) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    void setLoop(Voice voice, bool loop) override;
    VoiceState state(Voice voice) const override;

    const std::vector<AudioRequest>& requests() const { return requests_; }
    // The requests since the previous call.
    std::vector<AudioRequest> takeRequests();
    // The clips playing now, in the order they were started.
    std::vector<std::string> playing() const;
    float volumeOf(Voice voice) const;

private:
    struct VoiceData {
        std::string clip;
        float volume;
        bool loop;
        double resumedAt;     // clock time of the last start or resume
        double playedBefore;  // seconds played before that
        bool paused = false;
        bool stopped = false;
    };

    bool ended(const VoiceData& v) const;
    VoiceData* find(Voice voice);
    void record(AudioRequest::Kind kind, Voice voice, const VoiceData& v);

    Clock clock_;
    std::map<std::string, float, std::less<>> lengths_;
    float defaultLength_;
    std::map<Voice, VoiceData> voices_;
    Voice nextVoice_ = 1;
    std::vector<AudioRequest> requests_;
    std::size_t taken_ = 0;
};

}  // namespace Engine
