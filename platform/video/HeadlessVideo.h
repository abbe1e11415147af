#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/video/VideoBackend.h"

namespace Engine {

// Movies without a screen: each "plays" for the length it was given, on the given clock (seconds), and
// every movie asked for is recorded.
class HeadlessVideo final : public VideoBackend {
public:
    using Clock = std::function<double()>;

    explicit HeadlessVideo(Clock clock) : clock_(std::move(clock)) {}

    Movie play(const std::string& url, bool loop, VideoPresentation presentation,
               float expectedSeconds) override;
    void stop(Movie movie) override;
    Status status(Movie movie) const override;

    // Every url played, in order.
    const std::vector<std::string>& played() const { return played_; }
    // The presentation of the latest movie.
    VideoPresentation lastPresentation() const { return last_; }

private:
    struct MovieData {
        bool loop;
        double startedAt;
        double length;
        bool stopped = false;
        int loopsAtStop = 0;
    };

    Clock clock_;
    std::map<Movie, MovieData> movies_;
    Movie next_ = 1;
    std::vector<std::string> played_;
    VideoPresentation last_;
};

}  // namespace Engine
