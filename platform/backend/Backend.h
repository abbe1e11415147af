#pragma once

#include <string>

namespace Engine {

class Runtime;

// What the frame loop needs of a platform: events in, frame length, a picture out.
// headless/ has no window; sdl/ opens one.
class Backend {
public:
    virtual ~Backend() = default;

    virtual std::string name() const = 0;
    // Feeds the frame's window and input events into the runtime.
    virtual void pollEvents(Runtime& runtime) = 0;
    // Length of the frame about to run, in unscaled seconds (waits for the display where there is one).
    virtual double nextFrameSeconds() = 0;
    virtual void render(Runtime& runtime) = 0;
    virtual bool quitRequested() const = 0;
};

}  // namespace Engine
