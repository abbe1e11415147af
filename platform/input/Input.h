#pragma once

namespace Engine {

// Touches and keys of the running engine; the back-end feeds it at the start of each frame.
class Input {
public:
    void beginFrame() {}
};

}  // namespace Engine
