#pragma once

namespace Engine {

class Input;

// Routes pointer events to UI controls; stepped by the runtime right after the frame's input events.
class EventSystem {
public:
    void process(Input& /*input*/) {}
};

}  // namespace Engine
