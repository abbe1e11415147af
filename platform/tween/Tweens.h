#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"

namespace Engine {

class Transform;

// The running tweens of the engine, a system of the Runtime stepped once a frame after the routines.
//
// Rules:
// - A tween belongs to a target object; it dies silently with it (no callback runs once the target, or
//   the target component, is gone), and Kill, Pause and Play act on all tweens of a target.
// - Tweens run on scaled time (frozen while the time scale is 0) unless SetUpdate(true).
// - A tween counts time from its creation: one made during a frame first moves in the next frame, so a
//   tween of d seconds reaches its end value exactly when d seconds have passed, not a frame early.
// - Start values are read when the tween starts, after its delay; the end value is set exactly.
// - Callbacks may start and kill tweens freely: a step runs over the tweens that existed when it began,
//   killing only marks a tween, and the dead are swept after the step.
//
// The static functions are the game's shorthand and reach Runtime::current().system<Tweens>().
class Tweens final : public EngineSystem {
public:
    Tweens() : EngineSystem(Order::Tweens) {}
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    void step(float scaledSeconds, float unscaledSeconds);
    void afterRoutines(float scaledSeconds, float unscaledSeconds) override {
        step(scaledSeconds, unscaledSeconds);
    }

    // A tween of any value: `capture` reads the start when the tween starts, `apply` sets the value for
    // an eased progress (exactly 1 at the end).
    Tween add(const TweenTarget& target, float duration, std::function<void()> capture,
              std::function<void(float)> apply);
    // A tween of a float, int or Vector3 read and written through the getter and setter.
    template <class V>
    Tween tween(const TweenTarget& target, std::function<V()> getter, std::function<void(V)> setter, V end,
                float duration);

    // Each returns the number of tweens it reached.
    int kill(const TweenTarget& target, bool complete = false);
    int pause(const TweenTarget& target);
    int play(const TweenTarget& target);
    void killAll();
    bool isTweening(const TweenTarget& target) const;
    int activeCount() const;

    static Tween DOMove(Transform& transform, Vector3 end, float duration);
    static Tween DOMoveX(Transform& transform, float end, float duration);
    static Tween DOMoveY(Transform& transform, float end, float duration);
    static Tween DOLocalMove(Transform& transform, Vector3 end, float duration);
    static Tween DOLocalMoveX(Transform& transform, float end, float duration);
    static Tween DOLocalMoveY(Transform& transform, float end, float duration);
    static Tween DOScale(Transform& transform, Vector3 end, float duration);
    static Tween DOScale(Transform& transform, float end, float duration);
    static Tween To(const TweenTarget& target, std::function<float()> getter,
                    std::function<void(float)> setter, float end, float duration);
    // Whole steps, rounded to the nearest, for counters.
    static Tween ToInt(const TweenTarget& target, std::function<int()> getter,
                       std::function<void(int)> setter, int end, float duration);
    // Calls `callback` after `seconds` (of scaled time unless SetUpdate(true)).
    static Tween DelayedCall(const TweenTarget& target, float seconds, std::function<void()> callback);
    static int Kill(const TweenTarget& target, bool complete = false);
    static int Pause(const TweenTarget& target);
    static int Play(const TweenTarget& target);
    static bool IsTweening(const TweenTarget& target);

private:
    static Tweens& current();
    static std::int64_t frameNow();
    template <class F>
    int forTarget(const TweenTarget& target, F&& action);
    void sweep();

    static float lerp(float a, float b, float t) { return t == 1.0f ? b : t == 0.0f ? a : a + (b - a) * t; }
    static Vector3 lerp(Vector3 a, Vector3 b, float t) {
        return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
    }
    static int lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(lerp(static_cast<float>(a), static_cast<float>(b), t)));
    }

    std::vector<std::shared_ptr<TweenState>> tweens_;
    int stepping_ = 0;  // walks under way (steps, kills, pauses); the sweep waits for the last
};

template <class V>
Tween Tweens::tween(const TweenTarget& target, std::function<V()> getter, std::function<void(V)> setter,
                    V end, float duration) {
    auto start = std::make_shared<V>(end);
    auto capture = [start, getter = std::move(getter)] {
        if (getter) *start = getter();
    };
    auto apply = [start, end, setter = std::move(setter)](float t) {
        if (setter) setter(lerp(*start, end, t));
    };
    return add(target, duration, std::move(capture), std::move(apply));
}

}  // namespace Engine
