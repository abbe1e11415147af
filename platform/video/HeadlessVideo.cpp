/*
 * Simulates playback by comparing the clock with each movie's start time. Nothing runs in between:
 * status works out the state whenever it is asked.
 */
#include "platform/video/HeadlessVideo.h"

#include <algorithm>
#include <cmath>

namespace Engine {

VideoBackend::Movie HeadlessVideo::play(const std::string& url, bool loop, VideoPresentation presentation,
                                        float expectedSeconds) {
    // Drops ended and stopped movies, whose ids then report the default status with 0 loops. This
    // comes before the new entry, which a zero length would otherwise remove at once.
    std::erase_if(movies_, [this](const auto& entry) { return !status(entry.first).playing; });
    const Movie movie = next_++;
    movies_.emplace(movie, MovieData{loop, clock_(), std::max(0.0f, expectedSeconds)});
    played_.push_back(url);
    last_ = presentation;
    return movie;
}

void HeadlessVideo::stop(Movie movie) {
    const auto it = movies_.find(movie);
    if (it == movies_.end() || it->second.stopped) return;
    // Taken before `stopped` is set, since status returns this stored count from then on.
    it->second.loopsAtStop = status(movie).loopsCompleted;
    it->second.stopped = true;
}

VideoBackend::Status HeadlessVideo::status(Movie movie) const {
    const auto it = movies_.find(movie);
    if (it == movies_.end()) return {};
    const MovieData& m = it->second;
    if (m.stopped) return {false, m.loopsAtStop};
    const double played = clock_() - m.startedAt;
    // A movie without length is at its end at once; this also avoids dividing by zero.
    if (m.length <= 0.0) return {m.loop, 1};
    // At 7 seconds into a 3-second movie rounds is 2: a looping one reports playing with 2 loops,
    // a single one ended with 1.
    const int rounds = static_cast<int>(std::floor(played / m.length));
    if (m.loop) return {true, rounds};
    return {rounds < 1, std::min(rounds, 1)};
}

}  // namespace Engine
