#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenState.h"

namespace Engine {

// A handle of a running tween; copies share the tween. The setters chain:
//     Tweens::DOMoveY(icon, 3.0f, 1.0f).SetEase(Ease::OutCubic).OnComplete([this] { land(); });
// A default handle, or one whose tween has ended, ignores every call and reads as inactive.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    // Seconds before the tween starts; its start values are read when the delay is over.
    Tween& SetDelay(float seconds);
    // count -1 loops forever; 0 counts as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // True: runs on unscaled time, so it goes on while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    // Once, when the tween starts after its delay.
    Tween& OnStart(std::function<void()> callback);
    // After every step that moved the value, the last one included.
    Tween& OnUpdate(std::function<void()> callback);
    // Once, after the last update.
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween; with `complete`, it first jumps to its end value and runs its completion.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Alive: neither finished, nor killed, nor its target destroyed.
    bool IsActive() const { return state_ && state_->active(); }
    bool IsPlaying() const { return state_ && state_->playing(); }
    // Seconds played, without the delay.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinite for an endless tween), without the delay.
    float Duration(bool includeLoops = true) const;

    explicit operator bool() const { return IsActive(); }

private:
    // The state while the tween is alive: a dead tween takes no new callbacks, which nothing would free.
    TweenState* live() const { return IsActive() ? state_.get() : nullptr; }

    std::shared_ptr<TweenState> state_;
};

}  // namespace Engine
