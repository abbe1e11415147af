#pragma once

namespace Engine {

// The running tweens; stepped once a frame after the routines.
class Tweens {
public:
    void step(float /*scaledSeconds*/, float /*unscaledSeconds*/) {}
};

}  // namespace Engine
