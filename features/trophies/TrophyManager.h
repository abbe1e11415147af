#pragma once

#include <array>

#include "features/trophies/TrophyEnum.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "game/framework/MailData.h"

class CreatureMover;
class RewardsManager;
class TrophyRepositories;

namespace Vellicor::Models {
class PersistentData;
}

// Counts merges per world for the world trophies, raises the collections markers when a trophy can be
// claimed, and pays a claimed tier through the reward service.
class TrophyManager {
public:
    TrophyManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    // The world trophy of world i.
    static constexpr std::array<TrophyEnum, 7> trophyEra{TrophyEnum::ERA1, TrophyEnum::ERA2, TrophyEnum::ERA3,
                                                         TrophyEnum::ERA4, TrophyEnum::ERA5, TrophyEnum::ERA6,
                                                         TrophyEnum::ERA7};
    static bool isEraTrophy(TrophyEnum inTrophy);

    // GC_START: the markers for the first claimable trophy.
    void start();
    // TROPHY_TAKE_REWARD: pays the trophy's next tier; the target must be the trophy panel, whose row
    // of that trophy the reward flies from.
    void takeReward(TrophyEnum inTrophy, Vellicor::Observer::MailData inTarget);
    // MERGE_CREATURE: one merge more in the world of the merged pair.
    void merger_creature(Vellicor::Observer::MailData inCreature);
    void refresh(TrophyEnum inTrophy);

private:
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    Vellicor::Bean::Inject<TrophyRepositories> _rep;
    Vellicor::Bean::Inject<RewardsManager> _reward;
};
