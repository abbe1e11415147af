#pragma once

#include <vector>

#include "features/inventory/BoosterPackModel.h"
#include "features/inventory/ItemEnum.h"
#include "features/inventory/UnpackConfigItem.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Vellicor::Models {
class PersistentData;
}

// Draws the contents of booster packs.
class BoosterManager {
public:
    BoosterManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    static const std::vector<UnpackConfigItem> configRandomPack1;  // the common pack
    static const std::vector<UnpackConfigItem> configRandomPack2;  // the epic pack
    static const std::vector<UnpackConfigItem> SmartBooster;
    static constexpr int costPack1 = 200;
    static constexpr int costPack2 = 500;

    // Counts the opening and draws the pack's five items; an id that is not a pack gives five empty
    // items.
    BoosterPackModel openBoosterPack(ItemEnum inId);

    // A table with its level rows made concrete for the player: skins up to the highest level ever
    // reached, creatures relative to the highest level of this run, and never a level below 1.
    static std::vector<UnpackConfigItem> forPlayer(const std::vector<UnpackConfigItem>& inTable,
                                                   int inEvoMaxLevelAllTime, int inEvoMaxLevel);

private:
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
};
