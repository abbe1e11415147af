/*
 * Counts merges into the saved record and pays trophy tiers when the player claims them. Control
 * arrives as mails through the bean table: a merge mail raises the counter of its world and sends
 * MERGED_CREATURE, which the same table leads back to the repository's refresh to raise the
 * markers. A claim mail is tested against the repository, paid through the reward service, and
 * only then written as one level more. That saved level is both the count of tiers paid and the
 * index of the next one, so it must move only with a payment.
 */
#include "features/trophies/TrophyManager.h"

#include <algorithm>

#include "features/rewards/RewardModel.h"
#include "features/rewards/RewardsManager.h"
#include "features/trophies/TrophyRepositories.h"
#include "game/board/CreatureMover.h"
#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "ui/collections/UIPanelTrophy.h"

namespace {

using Vellicor::Managers::GM;
using Vellicor::Managers::Trophy::TrophyLogicStruct;
using Vellicor::Observer::MailEnum;

constexpr const char* kSource = "trophyReward";

}  // namespace

TrophyManager::TrophyManager() = default;

const Vellicor::Bean::BeanTable& TrophyManager::beanTable() {
    // Rows that name a trophy hand that one to refresh whatever the mail says. The MERGED_CREATURE
    // row names none, so refresh gets the trophy that merger_creature put in the mail.
    // WORLD_RESETED stands twice because one reset can complete a tier of two trophies.
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<TrophyManager>()
            .inject(&TrophyManager::_data)
            .inject(&TrophyManager::_rep)
            .inject(&TrophyManager::_reward)
            .handle<&TrophyManager::start>(MailEnum::GC_START)
            .handle<&TrophyManager::takeReward>(MailEnum::TROPHY_TAKE_REWARD)
            .handle<&TrophyManager::merger_creature>(MailEnum::MERGE_CREATURE)
            .handle<&TrophyManager::refresh>(MailEnum::UPGRADE_BIOMES, TrophyEnum::UPGRADE_BIOMES)
            .handle<&TrophyManager::refresh>(MailEnum::HATCH_ALIENS, TrophyEnum::HATCH_ALIENS)
            .handle<&TrophyManager::refresh>(MailEnum::COMBO_CREATURE, TrophyEnum::COMBO_BONUS)
            .handle<&TrophyManager::refresh>(MailEnum::OPENED_BOOSTER, TrophyEnum::OPEN_BOOSTERS)
            .handle<&TrophyManager::refresh>(MailEnum::WORLD_RESETED, TrophyEnum::RESET)
            .handle<&TrophyManager::refresh>(MailEnum::WORLD_RESETED, TrophyEnum::COLLECT_GOLD_DNA)
            .handle<&TrophyManager::refresh>(MailEnum::NEW_DAY, TrophyEnum::DAY_ENTER_GAME)
            .handle<&TrophyManager::refresh>(MailEnum::WORLD_ASCEND, TrophyEnum::ASCEND_ERA)
            .handle<&TrophyManager::refresh>(MailEnum::MERGED_CREATURE);
    return table;
}

bool TrophyManager::isEraTrophy(TrophyEnum inTrophy) {
    return std::find(trophyEra.begin(), trophyEra.end(), inTrophy) != trophyEra.end();
}

void TrophyManager::start() {
    if (!_rep) return;
    for (int i = 0; i < TrophyEnumCount; ++i) {
        const auto trophy = static_cast<TrophyEnum>(i);
        if (_rep->isClaimable(trophy)) {
            // The markers are shared by all trophies, so the first claimable one raises them and
            // the search can stop.
            _rep->refresh(trophy);
            return;
        }
    }
}

void TrophyManager::takeReward(TrophyEnum inTrophy, Vellicor::Observer::MailData inTarget) {
    // A negative trophy value becomes a huge index here, so the single size test below rejects
    // both ends.
    const auto index = static_cast<std::size_t>(inTrophy);
    if (!_rep || !_data || index >= _data->trophyCustomData.size()) return;
    UIPanelTrophy* panel = inTarget.is<UIPanelTrophy*>() ? inTarget.as<UIPanelTrophy*>() : nullptr;
    if (!panel) {
        Engine::Log::warning(
            "TrophyManager: a claim of {} that does not come from the trophy panel pays nothing",
            TrophyName(inTrophy));
        return;
    }
    // The panel offers only claimable trophies; a claim past that (a completed trophy, or one sent
    // twice before the list redraws) would pay a tier that was never reached.
    if (!_rep->isClaimable(inTrophy)) {
        Engine::Log::warning("TrophyManager: {} has no tier to claim now; nothing paid",
                             TrophyName(inTrophy));
        return;
    }
    if (!_reward) {
        Engine::Log::error("TrophyManager: no reward service in the scene; {} stays unclaimed",
                           TrophyName(inTrophy));
        return;
    }
    auto& saved = _data->trophyCustomData[index];
    // The level counts claimed tiers, so it is also the index of the tier to pay: ERA1 at level 1
    // pays its second tier, 25 gems. The clamp keeps a negative saved level inside the arrays.
    const auto tier = static_cast<std::size_t>(std::clamp(saved.level, 0, TrophyLogicStruct::TIERS - 1));
    const TrophyLogicStruct& logic = _rep->getTrophy(inTrophy);
    RewardModel reward;
    reward.type = logic.rewardType[tier];
    reward.value = logic.reward[tier];
    reward.level = 0;
    reward.branch = BranchType::science;
    if (Engine::GameObject* from = panel->getTarget(inTrophy)) reward.fromObj = from->ref();
    if (!_reward->GetReward(reward, kSource, TrophyName(inTrophy))) {
        Engine::Log::error("TrophyManager: the reward of {} was refused; the tier stays unclaimed",
                           TrophyName(inTrophy));
        return;
    }
    // Raised through the reference into the record, after GetReward has accepted. Raising it
    // earlier would use up the tier on a refused reward.
    ++saved.level;
}

void TrophyManager::merger_creature(Vellicor::Observer::MailData inCreature) {
    const CreatureMover* creature =
        inCreature.is<CreatureMover*>() ? inCreature.as<CreatureMover*>() : nullptr;
    if (!creature || !_data) return;
    const int world = Vellicor::Utils::getIndexEvoWorldOfCreature(creature->creatureLevel);
    auto& merged = _data->trophyData.evosMerged;
    // The sign is tested before the cast, and both lists are tested because the saved one may
    // differ in length from trophyEra.
    if (world < 0 || world >= static_cast<int>(trophyEra.size()) ||
        static_cast<std::size_t>(world) >= merged.size())
        return;
    merged[static_cast<std::size_t>(world)] += 1.0f;
    // Sent after the count is raised, so that its handlers read the new total.
    GM::sendMail(MailEnum::MERGED_CREATURE, trophyEra[static_cast<std::size_t>(world)]);
}

void TrophyManager::refresh(TrophyEnum inTrophy) {
    if (_rep) _rep->refresh(inTrophy);
}
