#pragma once

#include <map>
#include <memory>

#include "platform/video/VideoBackend.h"

namespace Engine {

// No movie files ship with the game: a movie is shown as the game's title card for its expected length.
class SdlVideo final : public VideoBackend {
public:
    // Shared with the window, which draws the card while a movie plays.
    struct State {
        std::map<Movie, std::pair<double, double>> movies;  // start and length, in seconds of real time
        Movie next = 1;
        bool showing(double now) const;
    };
    explicit SdlVideo(std::shared_ptr<State> state) : state_(std::move(state)) {}

    Movie play(const std::string& url, bool loop, VideoPresentation presentation,
               float expectedSeconds) override;
    void stop(Movie movie) override;
    Status status(Movie movie) const override;

    static double now();

private:
    std::shared_ptr<State> state_;
};

}  // namespace Engine
