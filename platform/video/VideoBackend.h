#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Color.h"

namespace Engine {

enum class VideoAspectRatio { FitInside, FitOutside, Stretch, NoScaling };

// How a movie is shown: full screen over a background colour, scaled as asked, without controls.
struct VideoPresentation {
    VideoAspectRatio aspectRatio = VideoAspectRatio::FitInside;
    Color background = Color::black();
};

// What the platform plays full screen. The window back-end shows movies; HeadlessVideo records them and
// lets them run for the length they are given.
class VideoBackend {
public:
    using Movie = std::uint64_t;  // 0: none
    struct Status {
        bool playing = false;
        int loopsCompleted = 0;  // a movie that does not loop has 1 once it reached its end
    };

    VideoBackend() = default;
    virtual ~VideoBackend() = default;
    VideoBackend(const VideoBackend&) = delete;
    VideoBackend& operator=(const VideoBackend&) = delete;

    // `expectedSeconds`: the length a back-end that cannot read the movie assumes.
    virtual Movie play(const std::string& url, bool loop, VideoPresentation presentation,
                       float expectedSeconds) = 0;
    virtual void stop(Movie movie) = 0;
    virtual Status status(Movie movie) const = 0;
};

}  // namespace Engine
