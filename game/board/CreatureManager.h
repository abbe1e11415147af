#pragma once

#include "game/board/BranchType.h"
#include "game/board/ValueMult.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class GameController;
namespace Vellicor::Models {
class PersistentData;
}

// Statistics of the board's creature levels: the play time between first unlocks, and the income of a
// creature as the windows preview it.
class CreatureManager {
public:
    CreatureManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    // CREATURE_UNLOCKED_FIRST: the play time that reaching this level took since the levels below.
    void creatureUnlockedFirst(int indexCreature);
    // The income of one creature of a level with its skins (plus `additiveSkinsNum` more) and gold DNA.
    ValueMult getIncomeOfWorld(int inEvoLevel, BranchType inBranchType, int additiveSkinsNum);

private:
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    Vellicor::Bean::Inject<GameController> _GC;
};
