/*
 * Takes one tween through its delay, start, loops and completion. advance() uses up the delay,
 * calls begin() once, then moves position_ and hands the eased progress to apply_; complete()
 * covers the same path in one jump. Each closure may kill the tween or destroy its target, so
 * active() is tested again before the next stage runs.
 */
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

TweenState::TweenState(TweenTarget target, float duration, std::function<void()> capture,
                       std::function<void(float)> apply, std::int64_t bornFrame)
    : target_(std::move(target)),
      duration_(std::max(0.0f, duration)),
      capture_(std::move(capture)),
      apply_(std::move(apply)),
      bornFrame_(bornFrame) {}

void TweenState::call(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;
    copy();
}

void TweenState::advance(double seconds) {
    if (!playing()) {
        // A paused tween just waits here, while one whose target is gone is marked dead.
        if (!target_.alive()) killed_ = true;
        return;
    }
    if (!started_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ < delay) return;
        // What is left of the step after the delay counts as play time: with a delay of 0.5 and
        // steps of 0.3, the second step starts the tween and moves it by 0.1.
        seconds = delayElapsed_ - delay;
        begin();
        if (!active()) return;
    }
    position_ += seconds;
    const double total = duration(true);
    const bool done = position_ >= total;
    // Time past the end is dropped. An endless tween has an infinite total and so does not finish
    // here.
    if (done) position_ = total;
    if (apply_) apply_(progressAt(position_, done));
    if (!active()) return;
    call(onUpdate);
    if (done && active()) finish();
}

void TweenState::complete() {
    if (!active()) return;
    if (!started_) {
        begin();
        if (!active()) return;
    }
    // The infinite total of an endless tween cannot serve as a position, so one loop's length
    // stands in for it.
    position_ = loops < 0 ? duration_ : duration(true);
    if (apply_) apply_(progressAt(position_, true));
    if (!active()) return;
    call(onUpdate);
    if (active()) finish();
}

void TweenState::begin() {
    // Set before the closures run, so that an onStart handler completing this tween does not begin
    // it again.
    started_ = true;
    if (capture_) capture_();
    if (active()) call(onStart);
}

void TweenState::finish() {
    // Marked first, so that a completion handler that kills the target with completion does not
    // complete this tween a second time.
    killed_ = true;
    call(onComplete);
}

void TweenState::release() {
    capture_ = nullptr;
    apply_ = nullptr;
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

float TweenState::progressAt(double position, bool done) const {
    const bool yoyo = loopType == LoopType::Yoyo;
    if (done) {
        // An endless or odd number of yoyo loops ends forwards; an even number back at the start.
        const bool backAtStart = yoyo && loops > 0 && loops % 2 == 0;
        return backAtStart ? 0.0f : 1.0f;
    }
    // Avoids a division by zero; an endless tween of zero duration holds its end value.
    if (duration_ <= 0.0) return 1.0f;
    // With a duration of 2, position 2.5 is in loop 1 with local 0.25; a yoyo tween runs that loop
    // backwards and evaluates the curve at 0.75.
    const double loop = std::floor(position / duration_);
    const auto local = static_cast<float>((position - loop * duration_) / duration_);
    const bool backwards = yoyo && std::fmod(loop, 2.0) == 1.0;
    return evaluate(ease, backwards ? 1.0f - local : local);
}

double TweenState::elapsed(bool includeLoops) const {
    if (includeLoops || duration_ <= 0.0) return position_;
    // At the very end fmod would give 0, so a finished tween reports one full loop instead.
    if (position_ >= duration(true)) return duration_;
    return std::fmod(position_, duration_);
}

double TweenState::duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration_ * std::max(1, loops);
}

}  // namespace Engine
