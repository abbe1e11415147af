#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "features/inventory/SkinModel.h"

// The skin collection and the ascension counters per world.
struct SkinsModel {
    std::vector<SkinModel> items;
    std::array<int, 8> collected{};     // per world 0 to 6 (science, and every branch below world 5)
    std::array<int, 8> collectedWar{};  // worlds 5 and 6 of the war branch
    std::array<int, 8> collectedCul{};  // worlds 5 and 6 of the culture branch
    std::map<int, SkinModel> cashFind;  // lookup by skin key; rebuilt, never written

    template <class V>
    void fields(V& v) {
        v("items", items);
        v("collected", collected);
        v("collectedWar", collectedWar);
        v("collectedCul", collectedCul);
    }

    // The record of exactly that level and branch, or null; callers normalise the branch.
    const SkinModel* getItem(int inLevel, BranchType inBranch) const {
        for (const SkinModel& skin : items)
            if (skin.evoLevel == inLevel && skin.branch == inBranch) return &skin;
        return nullptr;
    }
    // Skins owned of a creature; levels up to 30 are kept under science.
    int getItemCount(int inLevel, BranchType inBranch) const {
        const SkinModel* skin = getItem(inLevel, inLevel <= 30 ? BranchType::science : inBranch);
        return skin ? skin->value : 0;
    }
    // Adds count skins to the matching record; a new record is appended only when it would hold any.
    void Add(SkinModel inSkin, int inCount) {
        for (SkinModel& skin : items) {
            if (skin.match(inSkin)) {
                skin.value += inCount;
                return;
            }
        }
        if (inCount + inSkin.value <= 0) return;
        if (inSkin.value == 0) inSkin.value = inCount;
        items.push_back(inSkin);
    }

    // Ascensions of a world; the branch counts only for worlds 5 and 6.
    int getCountCollectedInWorld(int inWorld, BranchType inBranch) const {
        if (inWorld < 0 || inWorld >= static_cast<int>(collected.size())) return 0;
        if (inBranch == BranchType::war && inWorld > 4) return collectedWar[inWorld];
        if (inBranch == BranchType::culture && inWorld > 4) return collectedCul[inWorld];
        return collected[inWorld];
    }

    // Every ascension: the seven worlds plus the branch worlds 5 and 6.
    int getAllAscend() const {
        std::int64_t sum = 0;
        for (int w = 0; w < 7; ++w)
            sum += collected[w];
        for (int w = 5; w < 7; ++w)
            sum += static_cast<std::int64_t>(collectedWar[w]) + collectedCul[w];
        return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    }
};
