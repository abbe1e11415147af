/*
 * Moves named states forward by frame time. Play and Rebind go through enter, which picks the
 * state, its start time and the frame of entry; Update then adds the elapsed time and follows the
 * next names. The current state is held as an index into states_, not a pointer, so it stays right
 * when AddState makes the vector reallocate.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

// currentState returns a reference, so the name for "no state" has to outlive the call.
const std::string kNone;

std::int64_t frameNow() {
    return Runtime::hasCurrent() ? Runtime::current().time().frameCount : 0;
}

}  // namespace

void Animator::SetStates(std::vector<AnimatorState> states) {
    states_ = std::move(states);
    current_ = -1;
    Rebind();
}

void Animator::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    // Only an animator with no current state is started here; otherwise the state that plays is
    // left alone.
    if (current_ < 0) Rebind();
}

const AnimatorState* Animator::find(std::string_view stateName) const {
    for (const auto& s : states_)
        if (s.name == stateName) return &s;
    return nullptr;
}

void Animator::enter(const AnimatorState& state, float normalizedTime) {
    // The index comes from pointer subtraction, so the argument must be an element of states_
    // itself, not a copy.
    current_ = static_cast<int>(&state - states_.data());
    normalizedTime_ = std::max(0.0f, normalizedTime);
    // Time starts counting with the next frame, as for tweens made during a frame.
    enteredFrame_ = frameNow();
}

void Animator::warnUnknown(std::string_view stateName) {
    // insert reports false for a name already in the set, which keeps a call repeated per frame
    // from flooding the log.
    if (!warned_.insert(std::string(stateName)).second) return;
    Log::warning("Animator: no state \"{}\" on {}", stateName, gameObject().path());
}

void Animator::Play(std::string_view stateName) {
    const AnimatorState* state = find(stateName);
    if (!state) return warnUnknown(stateName);
    // This also holds for a state that has played to its end: it stays there. The overload with a
    // time restarts it.
    if (current_ >= 0 && &states_[static_cast<std::size_t>(current_)] == state) return;
    enter(*state, 0.0f);
}

void Animator::Play(std::string_view stateName, int /*layer*/, float normalizedTime) {
    const AnimatorState* state = find(stateName);
    if (!state) return warnUnknown(stateName);
    enter(*state, normalizedTime);
}

void Animator::Rebind() {
    if (states_.empty()) {
        current_ = -1;
        normalizedTime_ = 0.0f;
        return;
    }
    enter(states_.front(), 0.0f);
}

const std::string& Animator::currentState() const {
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : kNone;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    if (current_ < 0) return {};
    const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
    return {s.name, normalizedTime_, s.length, s.loop};
}

bool Animator::finished() const {
    if (current_ < 0) return false;
    const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
    return !s.loop && normalizedTime_ >= 1.0f;
}

void Animator::Update() {
    if (current_ < 0 || enteredFrame_ == frameNow()) return;
    const float dt =
        updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    float seconds = dt * speed;
    // A short state may hand over to the next several times in one long frame.
    for (int hops = 0; hops <= static_cast<int>(states_.size()); ++hops) {
        const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
        // A state without length counts as played at once, which also avoids dividing by zero. The
        // hop limit of the loop ends a ring of such states.
        if (s.length <= 0.0f) {
            normalizedTime_ = 1.0f;
        } else {
            normalizedTime_ += seconds / s.length;
        }
        if (s.loop || s.next.empty() || normalizedTime_ < 1.0f) return;
        const AnimatorState* next = find(s.next);
        if (!next) {
            warnUnknown(s.next);
            return;
        }
        // The time beyond the end goes to the next state. With a length of 0.5 s and a normalised
        // time of 1.4, 0.2 s are left over, which bring a following 1 s state to 0.2.
        seconds = (normalizedTime_ - 1.0f) * std::max(s.length, 0.0f);
        current_ = static_cast<int>(next - states_.data());
        normalizedTime_ = 0.0f;
    }
}

}  // namespace Engine
