#pragma once

#include "game/board/BranchType.h"

// The skins owned of one level and branch.
struct SkinModel {
    BranchType branch = BranchType::science;
    int evoLevel = 0;
    int value = 0;  // skins owned
    bool visible = true;

    // A new record; a skin of level 30 or below is always kept under science.
    static SkinModel createSkin(int inLevel, BranchType inBranch) {
        return SkinModel{inLevel <= 30 ? BranchType::science : inBranch, inLevel, 0, true};
    }

    // The same record: level and branch agree.
    bool match(const SkinModel& other) const { return branch == other.branch && evoLevel == other.evoLevel; }

    template <class V>
    void fields(V& v) {
        v("branch", branch);
        v("evoLevel", evoLevel);
        v("value", value);
        v("visible", visible);
    }
};
