#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/video/VideoBackend.h"

namespace Engine {

class HeadlessVideo;

// The engine's full-screen video, a system of the runtime: headless unless the window back-end puts in a real
// one. Headless movies are timed on the running engine's unscaled time.
class VideoSystem final : public EngineSystem {
public:
    VideoSystem();
    explicit VideoSystem(std::unique_ptr<VideoBackend> backend);

    VideoBackend& backend() { return *backend_; }
    // Replaces the back-end; movies of the old one are forgotten by every player.
    void setBackend(std::unique_ptr<VideoBackend> backend);
    HeadlessVideo* headless() const { return headless_; }
    std::uint64_t generation() const { return generation_; }

    // The video of the running engine; tests give it a fresh back-end with setBackend.
    static VideoSystem& current();

private:
    std::unique_ptr<VideoBackend> backend_;
    HeadlessVideo* headless_ = nullptr;
    std::uint64_t generation_ = 0;
};

}  // namespace Engine
