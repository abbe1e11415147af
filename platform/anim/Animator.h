#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Component.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A state machine of named, timed states with no art: it keeps which state plays and how far it is,
// which is all the game reads. The first state is the default one. Like the controllers the game was
// made with, it goes back to the default state whenever it is enabled again, so deactivating and
// reactivating an object restarts its animation.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::vector<AnimatorState> states) : states_(std::move(states)) {}

    void SetStates(std::vector<AnimatorState> states);
    void AddState(AnimatorState state);
    bool HasState(std::string_view stateName) const { return find(stateName) != nullptr; }
    const std::vector<AnimatorState>& states() const { return states_; }

    // Switches to the state; when it already plays, it goes on where it is. An unknown name changes
    // nothing and is warned about once.
    void Play(std::string_view stateName);
    // Switches to the state at a normalised time (0: from its start); the layer is accepted for the
    // game's calls, there is one.
    void Play(std::string_view stateName, int layer, float normalizedTime);
    // Back to the default state, from its start.
    void Rebind();

    const std::string& currentState() const;
    float normalizedTime() const { return normalizedTime_; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // A state that does not loop has played to its end.
    bool finished() const;

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void OnEnable() override { Rebind(); }
    void Update() override;

private:
    const AnimatorState* find(std::string_view stateName) const;
    void enter(const AnimatorState& state, float normalizedTime);
    void warnUnknown(std::string_view stateName);

    std::vector<AnimatorState> states_;
    int current_ = -1;
    float normalizedTime_ = 0.0f;
    std::int64_t enteredFrame_ = -1;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace Engine
