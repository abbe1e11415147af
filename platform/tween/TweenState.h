#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

// The shared state of one tween, stepped by Tweens and steered through Tween handles. Times are kept in
// double so that many small frames add up to the duration instead of drifting short of it.
class TweenState {
public:
    // `capture` reads the start values when the tween starts (after its delay); `apply` sets the value
    // for an eased progress, where exactly 1 means the end value and exactly 0 the start value.
    TweenState(TweenTarget target, float duration, std::function<void()> capture,
               std::function<void(float)> apply, std::int64_t bornFrame);

    // Advances by `seconds` of this tween's time (scaled or not, chosen by the caller).
    void advance(double seconds);
    // Jumps to the end as if every loop had run (one loop for an endless tween), then completes.
    void complete();
    void kill() { killed_ = true; }
    // Drops every closure, so that callbacks holding handles of their own tween do not keep it alive.
    void release();

    bool active() const { return !killed_ && target_.alive(); }
    bool playing() const { return active() && !paused; }
    bool started() const { return started_; }
    double elapsed(bool includeLoops) const;
    double duration(bool includeLoops) const;
    const TweenTarget& target() const { return target_; }
    std::int64_t bornFrame() const { return bornFrame_; }

    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

private:
    void begin();
    void finish();
    float progressAt(double position, bool done) const;
    // Runs a copy, so that a callback may replace or clear its own slot while it runs.
    static void call(const std::function<void()>& callback);

    TweenTarget target_;
    double duration_;
    std::function<void()> capture_;
    std::function<void(float)> apply_;
    std::int64_t bornFrame_;
    double delayElapsed_ = 0.0;
    double position_ = 0.0;
    bool started_ = false;
    bool killed_ = false;
};

}  // namespace Engine
