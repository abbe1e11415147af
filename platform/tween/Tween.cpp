/*
 * The setters, Pause and Play reach the shared TweenState through live(), so on an empty handle or
 * an ended tween they change nothing, and the setters still return the handle for chaining. Kill,
 * Elapsed and Duration need only a state, so a finished tween can still report its times.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    if (auto* s = live()) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* s = live()) s->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* s = live()) {
        // Any negative count becomes -1, the mark of an endless tween: -5 gives -1, 0 gives 1, and
        // 3 stays 3.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto* s = live()) s->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* s = live()) s->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* s = live()) s->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* s = live()) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!state_) return;
    // The state outlives the completion callbacks even if they drop this handle.
    auto keep = state_;
    // Does nothing on a tween that has already ended, so a second Kill(true) runs no callback
    // again.
    if (complete) keep->complete();
    keep->kill();
}

void Tween::Pause() {
    if (auto* s = live()) s->paused = true;
}

void Tween::Play() {
    if (auto* s = live()) s->paused = false;
}

float Tween::Elapsed(bool includeLoops) const {
    return state_ ? static_cast<float>(state_->elapsed(includeLoops)) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    return state_ ? static_cast<float>(state_->duration(includeLoops)) : 0.0f;
}

}  // namespace Engine
