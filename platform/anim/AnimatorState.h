#pragma once

#include <string>

namespace Engine {

// One named state of an Animator: how long it plays and what follows it.
struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    std::string next;  // a state that follows when this one (not looping) ends; empty: none
};

}  // namespace Engine
