/*
 * Keeps the list of tweens, steps it and offers the static shorthand that fills it. The shorthand
 * for values builds its closures through tween(), add() appends the state, step() advances it, and
 * sweep() removes it once it is inactive. stepping_ counts the walks under way, so that no entry
 * is erased while a walk relies on its index.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Engine {

// A closure may hold a handle of its own tween, and such a cycle would outlive the list; dropping
// the closures breaks it.
Tweens::~Tweens() {
    for (auto& t : tweens_)
        t->release();
}

Tweens& Tweens::current() {
    return Runtime::current().system<Tweens>();
}

std::int64_t Tweens::frameNow() {
    // Without a runtime the frame reads as 0, so a tween both made and stepped that way does not
    // move: its birth frame is not below the current one.
    return Runtime::hasCurrent() ? Runtime::current().time().frameCount : 0;
}

void Tweens::step(float scaledSeconds, float unscaledSeconds) {
    const std::int64_t frame = frameNow();
    // By index over the tweens that exist now: callbacks append new ones (they first move next frame),
    // and nothing leaves the list before the sweep.
    ++stepping_;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the state itself and not to the list's slot, so it stays valid when a callback
        // appends a tween and the vector reallocates.
        TweenState& t = *tweens_[i];
        // A tween born in frame 10 is passed over by a step in frame 10 and moves in one of frame
        // 11.
        if (t.bornFrame() < frame) t.advance(t.unscaled ? unscaledSeconds : scaledSeconds);
    }
    --stepping_;
    sweep();
}

void Tweens::sweep() {
    // Only between walks: a closure may be running further up the stack while a walk is under way.
    if (stepping_ > 0) return;
    // Handles elsewhere may keep the state after it leaves the list, so its closures are released
    // here and not left to its destructor.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) {
        if (t->active()) return false;
        t->kill();
        t->release();
        return true;
    });
}

Tween Tweens::add(const TweenTarget& target, float duration, std::function<void()> capture,
                  std::function<void(float)> apply) {
    // The list and the returned handle share this state, so the tween runs on when the caller
    // drops the handle.
    auto state =
        std::make_shared<TweenState>(target, duration, std::move(capture), std::move(apply), frameNow());
    tweens_.push_back(state);
    return Tween(std::move(state));
}

// Applies the action to each active tween of the target's object and returns how many it reached.
// A component target therefore also reaches tweens made for other components of the same object. A
// dead target gives 0.
template <class F>
int Tweens::forTarget(const TweenTarget& target, F&& action) {
    // Called on every retarget of a creature, so no copy of the list: a walk by index over the tweens
    // that exist now, as in a step; a completing tween's callbacks may add or kill tweens meanwhile.
    const GameObject* object = target.object();
    if (!object) return 0;
    int count = 0;
    ++stepping_;
    const std::size_t size = tweens_.size();
    for (std::size_t i = 0; i < size; ++i) {
        TweenState& t = *tweens_[i];
        // Tested during the walk and not beforehand, since callbacks run by an earlier action may
        // have killed this tween.
        if (!t.target().belongsTo(object) || !t.active()) continue;
        action(t);
        ++count;
    }
    // No sweep follows, so killed tweens stay in the list, inactive, until a step removes them.
    --stepping_;
    return count;
}

int Tweens::kill(const TweenTarget& target, bool complete) {
    return forTarget(target, [complete](TweenState& t) {
        // Without completion no callback runs, and the value stays where the last step left it.
        if (complete) t.complete();
        t.kill();
    });
}

int Tweens::pause(const TweenTarget& target) {
    // Tweens that were already paused are counted too, since the walk tests active() and not
    // playing().
    return forTarget(target, [](TweenState& t) { t.paused = true; });
}

int Tweens::play(const TweenTarget& target) {
    return forTarget(target, [](TweenState& t) { t.paused = false; });
}

void Tweens::killAll() {
    // kill() only sets a flag and runs no callback, so the list cannot change under this loop.
    for (auto& t : tweens_)
        t->kill();
}

bool Tweens::isTweening(const TweenTarget& target) const {
    const GameObject* object = target.object();
    if (!object) return false;
    // A tween that is paused or still in its delay counts as well.
    for (const auto& t : tweens_)
        if (t->target().belongsTo(object) && t->active()) return true;
    return false;
}

int Tweens::activeCount() const {
    int count = 0;
    // The list may still hold dead tweens before a sweep, so its size would count too many.
    for (const auto& t : tweens_)
        count += t->active() ? 1 : 0;
    return count;
}

// ---- shorthand ------------------------------------------------------------------------------------

Tween Tweens::DOMove(Transform& transform, Vector3 end, float duration) {
    // The closures refer to the transform without owning it. The transform's object is the target,
    // and the state checks that it is alive before it runs them.
    return current().tween<Vector3>(
        transform, [&transform] { return transform.position(); },
        [&transform](Vector3 p) { transform.setPosition(p); }, end, duration);
}

Tween Tweens::DOMoveX(Transform& transform, float end, float duration) {
    return current().tween<float>(
        transform, [&transform] { return transform.position().x; },
        [&transform](float x) {
            // The position is read afresh at each step and only x is replaced, so a DOMoveY tween
            // can run on the same transform at the same time.
            Vector3 p = transform.position();
            p.x = x;
            transform.setPosition(p);
        },
        end, duration);
}

Tween Tweens::DOMoveY(Transform& transform, float end, float duration) {
    return current().tween<float>(
        transform, [&transform] { return transform.position().y; },
        [&transform](float y) {
            Vector3 p = transform.position();
            p.y = y;
            transform.setPosition(p);
        },
        end, duration);
}

Tween Tweens::DOLocalMove(Transform& transform, Vector3 end, float duration) {
    return current().tween<Vector3>(
        transform, [&transform] { return transform.localPosition(); },
        [&transform](Vector3 p) { transform.setLocalPosition(p); }, end, duration);
}

Tween Tweens::DOLocalMoveX(Transform& transform, float end, float duration) {
    return current().tween<float>(
        transform, [&transform] { return transform.localPosition().x; },
        [&transform](float x) {
            // Local y and z keep whatever other code has set since the last step.
            Vector3 p = transform.localPosition();
            p.x = x;
            transform.setLocalPosition(p);
        },
        end, duration);
}

Tween Tweens::DOLocalMoveY(Transform& transform, float end, float duration) {
    return current().tween<float>(
        transform, [&transform] { return transform.localPosition().y; },
        [&transform](float y) {
            Vector3 p = transform.localPosition();
            p.y = y;
            transform.setLocalPosition(p);
        },
        end, duration);
}

Tween Tweens::DOScale(Transform& transform, Vector3 end, float duration) {
    return current().tween<Vector3>(
        transform, [&transform] { return transform.localScale(); },
        [&transform](Vector3 s) { transform.setLocalScale(s); }, end, duration);
}

Tween Tweens::DOScale(Transform& transform, float end, float duration) {
    // One number scales all three axes, z included: 2 gives the end scale (2, 2, 2).
    return DOScale(transform, Vector3(end, end, end), duration);
}

Tween Tweens::To(const TweenTarget& target, std::function<float()> getter, std::function<void(float)> setter,
                 float end, float duration) {
    // The getter runs when the tween starts, not here. With an empty getter the start equals the
    // end, so each step sets the end value.
    return current().tween<float>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToInt(const TweenTarget& target, std::function<int()> getter, std::function<void(int)> setter,
                    int end, float duration) {
    // From 0 to 10, an eased progress of 0.26 gives 2.6 and sets 3. The setter may receive the
    // same number in several steps running.
    return current().tween<int>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::DelayedCall(const TweenTarget& target, float seconds, std::function<void()> callback) {
    // The wait is the tween's duration and there is no value to move, so its ease has no effect.
    // Killing it without completion cancels the call, and killing it with completion makes the
    // call at once.
    return current().add(target, seconds, nullptr, nullptr).OnComplete(std::move(callback));
}

int Tweens::Kill(const TweenTarget& target, bool complete) {
    // With completion, the onUpdate and onComplete callbacks of the tweens reached run before this
    // returns.
    return current().kill(target, complete);
}

int Tweens::Pause(const TweenTarget& target) {
    return current().pause(target);
}

int Tweens::Play(const TweenTarget& target) {
    return current().play(target);
}

bool Tweens::IsTweening(const TweenTarget& target) {
    return current().isTweening(target);
}

}  // namespace Engine
