#pragma once

#include "game/board/BoardGeometry.h"
#include "game/board/BranchType.h"

// The skins owned of one level and branch.
struct SkinModel {
    BranchType branch = BranchType::science;
    int evoLevel = 0;
    int value = 0;  // skins owned
    bool visible = true;

    SkinModel() = default;
    // A skin of level 30 or below is always kept under science.
    SkinModel(int inLevel, BranchType inBranch) : branch(branchOf(inLevel, inBranch)), evoLevel(inLevel) {}
    // A record as read back; the branch is taken as it is.
    SkinModel(BranchType inBranch, int inLevel, int inValue, bool inVisible)
        : branch(inBranch), evoLevel(inLevel), value(inValue), visible(inVisible) {}

    static SkinModel createSkin(int inLevel, BranchType inBranch) { return SkinModel(inLevel, inBranch); }

    static BranchType branchOf(int inLevel, BranchType inBranch) {
        return inLevel <= BoardGeometry::LAST_SHARED_LEVEL ? BranchType::science : inBranch;
    }
    // The lookup key of a level and branch.
    static int getHash(int inLevel, BranchType inBranch) {
        return static_cast<int>(inBranch) | (inLevel << 2);
    }
    int hash() const { return getHash(evoLevel, branch); }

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
