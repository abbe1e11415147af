/*
 * Draws a pack's rewards from a table of rows. generatedPack reseeds the generator, gives the rows
 * with a permanent chance one try each in table order, fills the remaining slots by weight and
 * shuffles the tail. Skin counts are only read, never raised during the draw, so two slots of one
 * pack can hold the same skin.
 */
#include "features/inventory/BoosterPackModel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "features/inventory/SkinsModel.h"
#include "game/board/BoardGeometry.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"

namespace {

// Uniform in [min, max].
int inclusive(int inMin, int inMax) {
    // Range leaves out its upper bound, hence the + 1; an equal or reversed range gives the
    // minimum without a draw.
    return inMax <= inMin ? inMin : Engine::Random::Range(inMin, inMax + 1);
}

constexpr BranchType kBranchOrder[] = {BranchType::science, BranchType::war, BranchType::culture};

}  // namespace

BoosterPackModel::BoosterPackModel(const SkinsModel* inSkins) : skins(inSkins), items(ITEMS) {}

void BoosterPackModel::generatedPack(const std::vector<UnpackConfigItem>& inConfig, int inCount) {
    const auto ticks = static_cast<std::uint32_t>(Engine::Clock::current().localTicks());
    // The multiplier is drawn from the generator's old state before the reseed, and the unsigned
    // product wraps instead of overflowing.
    Engine::Random::InitState(static_cast<int>(ticks * static_cast<std::uint32_t>(inclusive(1, 99))));
    items.assign(static_cast<std::size_t>(std::max(inCount, 0)), BoosterPackItem{});
    std::size_t b = 0;
    int total = 0;
    for (const UnpackConfigItem& row : inConfig) {
        // A permanent of 99 or more passes every roll, and 50 passes for 50 of the 99 values. Once
        // the slots are full, later rows are not placed.
        if (row.permanent > 0 && row.permanent >= inclusive(1, 99) && b < items.size())
            items[b++] = getPack(row);
        total += row.chance;
    }
    for (; b < items.size(); ++b) {
        if (total <= 0) continue;
        // With weights 10, 10 and 10, a d of 15 passes the first row, becomes 5 and picks the
        // second. A row of weight 0 is never picked, as d is not negative.
        int d = Engine::Random::Range(0, total);
        for (const UnpackConfigItem& row : inConfig) {
            if (d < row.chance) {
                items[b] = getPack(row);
                break;
            }
            d -= row.chance;
        }
    }
    switchArray();
}

BoosterPackItem BoosterPackModel::getPack(const UnpackConfigItem& inRow) const {
    if (inRow.type != RewardType::skin)
        return {inRow.type, inclusive(inRow.min, inRow.max), BranchType::science};
    std::vector<BoosterPackItem> low;
    getLowSkins(inRow.min, inRow.max, low);
    if (low.empty()) return {};
    return low[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(low.size())))];
}

void BoosterPackModel::getLowSkins(int inMin, int inMax, std::vector<BoosterPackItem>& outList) const {
    outList.clear();
    int fewest = INT_MAX;
    for (int level = inMin; level <= inMax; ++level) {
        const int branches = level <= BoardGeometry::LAST_SHARED_LEVEL ? 1 : 3;
        for (int i = 0; i < branches; ++i) {
            const BranchType branch = kBranchOrder[i];
            const int owned = skins ? skins->getItemCount(level, branch) : 0;
            // A lower count restarts the list: counts 2, 1, 1 and 0 leave just the last skin.
            if (owned < fewest) {
                fewest = owned;
                outList.clear();
            }
            if (owned == fewest) outList.push_back({RewardType::skin, level, branch});
        }
    }
}

void BoosterPackModel::switchArray() {
    const int count = static_cast<int>(items.size());
    // A list of one item or none makes no pass, so Range is not asked for an empty range.
    for (int j = 1; j < count; ++j)
        std::swap(items[static_cast<std::size_t>(j)],
                  items[static_cast<std::size_t>(Engine::Random::Range(1, count))]);
}
