#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <vector>

#include "features/inventory/SkinModel.h"

// The skin collection and the ascension counters per world.
struct SkinsModel {
    std::vector<SkinModel> items;
    std::array<int, 8> collected{};     // per world 0 to 6 (science, and every branch below world 5)
    std::array<int, 8> collectedWar{};  // worlds 5 and 6 of the war branch
    std::array<int, 8> collectedCul{};  // worlds 5 and 6 of the culture branch

    template <class V>
    void fields(V& v) {
        v("items", items);
        v("collected", collected);
        v("collectedWar", collectedWar);
        v("collectedCul", collectedCul);
    }

    // The record of exactly that level and branch, or null; callers normalise the branch.
    const SkinModel* getItem(int inLevel, BranchType inBranch) const;
    SkinModel* getItem(int inLevel, BranchType inBranch);
    // Skins owned of a creature; levels up to 30 are kept under science.
    int getItemCount(int inLevel, BranchType inBranch) const;
    // Adds count skins to the matching record; a new record is appended only when it would hold any.
    void Add(SkinModel inSkin, int inCount);
    // One skin less of the matching record; false when there is none to spend.
    bool Spent(const SkinModel& inSkin);
    void remove(const SkinModel& inSkin);
    void Clear();
    int Count() const { return static_cast<int>(items.size()); }

    static BranchType getCurrentBranch(int inLevel, BranchType inBranch);
    static BranchType getCurrentBranchWorld(int inWorld, BranchType inBranch);

    // The fewest skins owned over the six levels of a world: how many times it can be ascended in all.
    int getWorldCollecting(int inWorld, BranchType inBranch) const;
    // Ascensions of a world; the branch counts only for worlds 5 and 6.
    int getCountCollectedInWorld(int inWorld, BranchType inBranch) const;
    // Every level of the world holds more skins than the world has been ascended.
    bool isWorldMayCollecting(int inWorld, BranchType inBranch) const;
    // The levels of the world that hold more skins than its ascensions.
    int getCountUniqueSkinForWorldCollecting(int inWorld, BranchType inBranch) const;
    // Ascends a world (skins are kept) and sends WORLD_ASCEND; false when it cannot be ascended now.
    bool worldCollected(int inWorld, BranchType inBranch);
    // Every ascension: the seven worlds plus the branch worlds 5 and 6.
    int getAllAscend() const;

private:
    // The ascension counter of a world, or null outside worlds 0 to 6.
    int* counterOf(int inWorld, BranchType inBranch);
    // Lookup by skin key into `items`; rebuilt on demand, never written. An entry is checked before
    // use, since the reader and `remove` move records.
    mutable std::map<int, std::size_t> cashFind;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};
