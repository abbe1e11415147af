/*
 * Draws many packs from one configuration row and counts the skin levels that come out, separately
 * per branch. Both entry points differ only in the skins owned and the row, and leave the work to
 * draw. The tallies go to the log for reading by eye; nothing is judged as passed or failed.
 */
#include "devtools/selftest/BoosterPackModelTest.h"

#include <array>

#include "features/inventory/BoosterPackModel.h"
#include "features/inventory/SkinModel.h"
#include "features/inventory/SkinsModel.h"
#include "platform/log/Log.h"

void BoosterPackModelTest::t() {
    draw({31, 32, 33, 34, 35, 35, 36}, UnpackConfigItem{RewardType::skin, 31, 42, 10, 0});
}

void BoosterPackModelTest::t2() {
    draw({2, 3, 4}, UnpackConfigItem{RewardType::skin, 1, 30, 10, 0});
}

void BoosterPackModelTest::draw(std::initializer_list<int> inCultureSkins, const UnpackConfigItem& inRow) {
    // Declared before the model, which is given its address, so the collection is destroyed after
    // the model.
    SkinsModel skins;
    for (const int level : inCultureSkins)
        skins.Add(SkinModel::createSkin(level, BranchType::culture), 1);
    BoosterPackModel model(&skins);
    // The empty braces set every counter to zero; without them the counts would start from
    // undefined values.
    std::array<int, LEVELS_LOGGED> science{}, war{}, culture{};
    const std::vector<UnpackConfigItem> config{inRow};
    for (int pack = 0; pack < PACKS; ++pack) {
        model.generatedPack(config, BoosterPackModel::ITEMS);
        for (const BoosterPackItem& item : model.items) {
            // The value serves as an array index below, so anything outside 0 to 99 is skipped, as
            // are items that are not skins.
            if (item.type != RewardType::skin || item.value < 0 || item.value >= LEVELS_LOGGED) continue;
            auto& counts = item.typeSkin == BranchType::war       ? war
                           : item.typeSkin == BranchType::culture ? culture
                                                                  : science;
            ++counts[static_cast<std::size_t>(item.value)];
        }
    }
    for (int i = 0; i < LEVELS_LOGGED; ++i)
        Engine::Log::info("creature[{}]: {}", i, science[static_cast<std::size_t>(i)]);
    for (int i = 0; i < LEVELS_LOGGED; ++i)
        Engine::Log::info("creatureWar[{}]: {}", i, war[static_cast<std::size_t>(i)]);
    for (int i = 0; i < LEVELS_LOGGED; ++i)
        Engine::Log::info("creatureCulc[{}]: {}", i, culture[static_cast<std::size_t>(i)]);
}
