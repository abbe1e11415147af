#pragma once

#include "features/rewards/RewardType.h"
#include "game/board/BranchType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// One reward. The origin object only places the grant's effect on screen; a scene reference means
// nothing after a restart, so it is not written.
struct RewardModel {
    RewardType type = RewardType::none;
    float value = 0.0f;
    int level = 0;  // creature level, level delta or world index, by type
    BranchType branch = BranchType::science;
    Engine::Ref<Engine::GameObject> fromObj;

    template <class V>
    void fields(V& v) {
        v("type", type);
        v("value", value);
        v("level", level);
        v("branch", branch);
    }
};
