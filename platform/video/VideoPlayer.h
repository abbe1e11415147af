#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/video/VideoBackend.h"

namespace Engine {

// Plays a movie by name full screen through the engine's video back-end and tells its listeners when
// the movie reaches its end (each round, for a looping one). The notice is given in the player's Update,
// so it arrives on the main thread during a frame. Disabling the player stops the movie.
class VideoPlayer : public Component {
public:
    using Listener = std::function<void(VideoPlayer&)>;

    std::string url;  // the movie's name, as "SplashScreen.mp4"
    bool isLooping = false;
    VideoPresentation presentation;
    // How long the movie runs where it cannot be read (headless), in unscaled seconds.
    float headlessLength = 3.0f;

    void Play();
    void Stop();
    bool isPlaying() const;

    int AddLoopPointReachedListener(Listener listener);
    void RemoveLoopPointReachedListener(int id);

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Entry {
        int id;
        Listener listener;
    };

    VideoBackend* backend() const;

    VideoBackend::Movie movie_ = 0;
    std::uint64_t generation_ = 0;
    int reported_ = 0;  // loop points already told
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace Engine
