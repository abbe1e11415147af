#pragma once

#include "platform/backend/Backend.h"

namespace Engine {

// No window: frames of a fixed length, no events of its own (scripts feed input), nothing drawn.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

    std::string name() const override { return "headless"; }
    void pollEvents(Runtime& /*runtime*/) override {}
    double nextFrameSeconds() override { return frameSeconds_; }
    void render(Runtime& /*runtime*/) override {}
    bool quitRequested() const override { return false; }

    void setFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    double frameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
};

}  // namespace Engine
