/*
 * Ties one movie id to the back-end that issued it and polls that back-end in Update for completed
 * rounds. Play always stops the previous movie first, and the generation number tells whether the
 * id still means anything.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/video/VideoSystem.h"

namespace Engine {

VideoBackend* VideoPlayer::backend() const {
    VideoSystem& system = VideoSystem::current();
    // After a back-end swap the old id could name a different movie in the new one, so it is
    // treated as gone.
    return system.generation() == generation_ ? &system.backend() : nullptr;
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) {
        Log::warning("VideoPlayer: cannot play on a disabled player ({})", gameObject().path());
        return;
    }
    // Must come before generation_ is overwritten, or the old id could reach the wrong back-end.
    // An empty url therefore still stops the current movie.
    Stop();
    if (url.empty()) {
        Log::warning("VideoPlayer: no movie to play ({})", gameObject().path());
        return;
    }
    VideoSystem& system = VideoSystem::current();
    generation_ = system.generation();
    movie_ = system.backend().play(url, isLooping, presentation, headlessLength);
    reported_ = 0;
}

void VideoPlayer::Stop() {
    if (VideoBackend* b = backend(); b && movie_) b->stop(movie_);
    movie_ = 0;
    reported_ = 0;
}

bool VideoPlayer::isPlaying() const {
    const VideoBackend* b = backend();
    return b && movie_ && b->status(movie_).playing;
}

int VideoPlayer::AddLoopPointReachedListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void VideoPlayer::RemoveLoopPointReachedListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void VideoPlayer::Update() {
    const VideoBackend* b = backend();
    if (!b || !movie_) return;
    const int loops = b->status(movie_).loopsCompleted;
    if (loops <= reported_) return;
    // One notice per frame even if a short looping movie went round several times.
    reported_ = loops;
    // Because of the copy, a listener removed during this notice is still called once more.
    const auto listeners = listeners_;  // a listener may add or remove listeners, or play again
    const auto self = ref<VideoPlayer>();
    for (const Entry& e : listeners) {
        if (!self) break;  // destroyed at once by a listener
        if (e.listener) e.listener(*this);
    }
}

}  // namespace Engine
