#pragma once

#include <map>

#include "features/trophies/TrophyEnum.h"
#include "features/trophies/TrophyLogicStruct.h"
#include "features/trophies/TrophyStruct.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Vellicor::Models {
class PersistentData;
}

// The built-in trophy table, and the trophies' saved levels and progress read from the live record.
class TrophyRepositories {
public:
    using TrophyLogicStruct = Vellicor::Managers::Trophy::TrophyLogicStruct;
    using TrophyStruct = Vellicor::Managers::Trophy::TrophyStruct;

    TrophyRepositories();

    static const Vellicor::Bean::BeanTable& beanTable();

    const TrophyLogicStruct& getTrophy(TrophyEnum inTrophy) const;
    // A copy of the trophy's saved state, its progress source included; level 0 and no source without
    // a record.
    TrophyStruct getTrophyData(TrophyEnum inTrophy) const;
    // Every tier claimed.
    bool isCompletedEra(TrophyEnum inTrophy) const;
    // The progress has reached the next tier's threshold; callers test isCompletedEra first.
    bool isActiveEra(TrophyEnum inTrophy) const;
    // Not completed and its next tier reached: the claim button shows.
    bool isClaimable(TrophyEnum inTrophy) const;
    // Raises the collections markers when the trophy can be claimed; only the window clears them.
    void refresh(TrophyEnum inTrophy);

    std::map<TrophyEnum, TrophyLogicStruct> trophy;

private:
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
};
