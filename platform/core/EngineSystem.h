#pragma once

namespace Engine {

class Input;
class Runtime;

// A system that plugs into the runtime from above the core: UI events, 2D pointer routing, tweens,
// sprites, audio, video. The runtime keeps one of each type (Runtime::system<T>()) and calls its hooks
// at their steps of the frame (see Runtime::frame).
//
// Hooks of different systems run in the order of their Order, never in the order the systems were
// made: the UI sees the frame's input before the 2D pointer router, so a press on a control is the
// control's. A system made while the hooks of a step run joins them from the next step.
class EngineSystem {
public:
    // The place of a system's hooks among the others'; lower first.
    enum class Order { UiEvents, PointerRouting, Tweens, NoHooks };

    explicit EngineSystem(Order order) : order_(order) {}
    virtual ~EngineSystem() = default;
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;

    // Step 1 of the frame, right after the back-end's input events: this frame's input.
    virtual void onInput(Runtime& /*runtime*/, Input& /*input*/) {}
    // Step 7, right after the routines: the frame's scaled and unscaled seconds.
    virtual void afterRoutines(float /*scaledSeconds*/, float /*unscaledSeconds*/) {}

    Order order() const { return order_; }

private:
    Order order_;
};

}  // namespace Engine
