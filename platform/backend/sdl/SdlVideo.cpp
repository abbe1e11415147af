/*
 * Keeps a start time and a length for each movie and treats it as playing until the clock passes
 * their sum; an ended movie stays in the map until stop() removes it.
 */
#include "platform/backend/sdl/SdlVideo.h"

#include <SDL.h>

namespace Engine {

double SdlVideo::now() {
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

bool SdlVideo::State::showing(double t) const {
    for (const auto& [id, m] : movies)
        if (t < m.first + m.second) return true;
    return false;
}

VideoBackend::Movie SdlVideo::play(const std::string&, bool, VideoPresentation, float expectedSeconds) {
    const Movie id = state_->next++;
    state_->movies[id] = {now(), static_cast<double>(expectedSeconds)};
    return id;
}

void SdlVideo::stop(Movie movie) {
    state_->movies.erase(movie);
}

VideoBackend::Status SdlVideo::status(Movie movie) const {
    const auto it = state_->movies.find(movie);
    if (it == state_->movies.end()) return {};
    // Started at 10.0 with a length of 3, a movie plays until just before 13.0.
    const bool playing = now() < it->second.first + it->second.second;
    return {playing, playing ? 0 : 1};
}

}  // namespace Engine
