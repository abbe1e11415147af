#pragma once

#include <string>
#include <string_view>

namespace Engine {

// What an Animator is playing. normalizedTime counts plays of the state: 0.5 is half-way through, and it
// goes on past 1 (a looping state in its second round, or a finished one that stays on its last pose).
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace Engine
