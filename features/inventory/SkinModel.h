#pragma once

#include "game/board/BranchType.h"

// The skins owned of one level and branch.
struct SkinModel {
    BranchType branch = BranchType::science;
    int evoLevel = 0;
    int value = 0;  // skins owned
    bool visible = true;

    template <class V>
    void fields(V& v) {
        v("branch", branch);
        v("evoLevel", evoLevel);
        v("value", value);
        v("visible", visible);
    }
};
