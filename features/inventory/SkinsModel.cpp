/*
 * Answers how many skins the player owns and how often each world was ascended. Records are looked
 * up through getItem, which scans items and remembers the index in cashFind. A world can be
 * ascended while its counter is below the smallest skin count over its levels; worldCollected
 * raises the counter and keeps the skins, so each further ascension needs one more skin on every
 * level that has none to spare.
 */
#include "features/inventory/SkinsModel.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"

namespace {

constexpr int kWorlds = BoardGeometry::WORLDS;
constexpr int kLevelsPerWorld = BoardGeometry::LEVELS_PER_WORLD;

bool validWorld(int inWorld) {
    return inWorld >= 0 && inWorld < kWorlds;
}

}  // namespace

const SkinModel* SkinsModel::getItem(int inLevel, BranchType inBranch) const {
    const int key = SkinModel::getHash(inLevel, inBranch);
    const auto hit = cashFind.find(key);
    // A cached index may be stale, so the bounds and the record itself are checked. kNone never
    // passes the bounds check, so a remembered miss is scanned again and a record appended
    // directly to items is still found.
    if (hit != cashFind.end() && hit->second < items.size()) {
        const SkinModel& cached = items[hit->second];
        if (cached.evoLevel == inLevel && cached.branch == inBranch) return &cached;
    }
    std::size_t found = kNone;
    for (std::size_t i = 0; i < items.size() && found == kNone; ++i)
        if (items[i].evoLevel == inLevel && items[i].branch == inBranch) found = i;
    cashFind[key] = found;
    return found == kNone ? nullptr : &items[found];
}

SkinModel* SkinsModel::getItem(int inLevel, BranchType inBranch) {
    return const_cast<SkinModel*>(static_cast<const SkinsModel&>(*this).getItem(inLevel, inBranch));
}

int SkinsModel::getItemCount(int inLevel, BranchType inBranch) const {
    // Level 12 asked for under war is looked up under science, where its skins are kept.
    const SkinModel* skin = getItem(inLevel, getCurrentBranch(inLevel, inBranch));
    return skin ? skin->value : 0;
}

void SkinsModel::Add(SkinModel inSkin, int inCount) {
    if (SkinModel* skin = getItem(inSkin.evoLevel, inSkin.branch)) {
        skin->value += inCount;
        return;
    }
    if (inCount + inSkin.value <= 0) return;
    if (inSkin.value == 0) inSkin.value = inCount;
    items.push_back(inSkin);
    // This replaces the miss that getItem has just stored for the key.
    cashFind[inSkin.hash()] = items.size() - 1;
}

bool SkinsModel::Spent(const SkinModel& inSkin) {
    SkinModel* skin = getItem(inSkin.evoLevel, inSkin.branch);
    if (!skin || skin->value <= 0) return false;
    // The record goes with its last skin, which leaves the pointer invalid, so it is not used
    // afterwards.
    if (--skin->value == 0) remove(*skin);
    return true;
}

void SkinsModel::remove(const SkinModel& inSkin) {
    const SkinModel wanted = inSkin;  // the argument may be the record itself
    std::erase_if(items, [&wanted](const SkinModel& skin) { return skin.match(wanted); });
    cashFind.clear();  // later records moved
}

void SkinsModel::Clear() {
    items.clear();
    cashFind.clear();
}

BranchType SkinsModel::getCurrentBranch(int inLevel, BranchType inBranch) {
    return SkinModel::branchOf(inLevel, inBranch);
}

BranchType SkinsModel::getCurrentBranchWorld(int inWorld, BranchType inBranch) {
    return inWorld < BoardGeometry::FIRST_BRANCH_WORLD ? BranchType::science : inBranch;
}

int SkinsModel::getWorldCollecting(int inWorld, BranchType inBranch) const {
    if (!validWorld(inWorld)) return 0;
    const BranchType branch = getCurrentBranchWorld(inWorld, inBranch);
    int fewest = INT_MAX;
    // Levels count from 1, so world 5 covers 31 to 36. Counts of 3, 1, 2, 1, 1 and 4 give 1, and a
    // single level without skins gives 0.
    for (int k = 1; k <= kLevelsPerWorld; ++k)
        fewest = std::min(fewest, getItemCount(kLevelsPerWorld * inWorld + k, branch));
    return fewest;
}

int SkinsModel::getCountCollectedInWorld(int inWorld, BranchType inBranch) const {
    if (!validWorld(inWorld)) return 0;
    if (inBranch == BranchType::war && inWorld > 4) return collectedWar[inWorld];
    if (inBranch == BranchType::culture && inWorld > 4) return collectedCul[inWorld];
    return collected[inWorld];
}

bool SkinsModel::isWorldMayCollecting(int inWorld, BranchType inBranch) const {
    const BranchType branch = getCurrentBranchWorld(inWorld, inBranch);
    // Outside the valid worlds both sides are 0, so the answer is false.
    return getCountCollectedInWorld(inWorld, branch) < getWorldCollecting(inWorld, branch);
}

int SkinsModel::getCountUniqueSkinForWorldCollecting(int inWorld, BranchType inBranch) const {
    if (!validWorld(inWorld)) return 0;
    const BranchType branch = getCurrentBranchWorld(inWorld, inBranch);
    const int ascended = getCountCollectedInWorld(inWorld, branch);
    int levels = 0;
    // Counts of 3, 1, 2, 1, 1 and 4 after one ascension give 3 levels.
    for (int k = 1; k <= kLevelsPerWorld; ++k)
        if (getItemCount(kLevelsPerWorld * inWorld + k, branch) > ascended) ++levels;
    return levels;
}

int* SkinsModel::counterOf(int inWorld, BranchType inBranch) {
    if (!validWorld(inWorld)) return nullptr;
    // The choice of array must stay the same as in getCountCollectedInWorld, or the counter raised
    // would not be the one read back.
    if (inBranch == BranchType::war && inWorld > 4) return &collectedWar[inWorld];
    if (inBranch == BranchType::culture && inWorld > 4) return &collectedCul[inWorld];
    return &collected[inWorld];
}

bool SkinsModel::worldCollected(int inWorld, BranchType inBranch) {
    const BranchType branch = getCurrentBranchWorld(inWorld, inBranch);
    int* counter = counterOf(inWorld, branch);
    // The null check comes first, since an invalid world has no counter. The count then rises
    // before the mail goes out.
    if (!counter || *counter >= getWorldCollecting(inWorld, branch)) return false;
    *counter += 1;
    Vellicor::Managers::GM::sendMail(Vellicor::Observer::MailEnum::WORLD_ASCEND, inWorld);
    return true;
}

int SkinsModel::getAllAscend() const {
    std::int64_t sum = 0;
    for (int w = 0; w < kWorlds; ++w)
        sum += collected[w];
    for (int w = BoardGeometry::FIRST_BRANCH_WORLD; w < kWorlds; ++w)
        sum += static_cast<std::int64_t>(collectedWar[w]) + collectedCul[w];
    // The sum is held in 64 bits so that large counters cannot overflow it, and is cut to the int
    // range at the end.
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}
