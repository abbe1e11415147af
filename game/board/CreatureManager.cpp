/*
 * Turns the save record and the board controller, both injected, into two figures about creature
 * levels. The unlock mail runs creatureUnlockedFirst, which works out how much play time one level
 * took and stores it in the record. getIncomeOfWorld only reads, multiplying a level's base income
 * by its skin, ascension and gold DNA factors. Each returns early, without an error, when an
 * injected object it needs is absent.
 */
#include "game/board/CreatureManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/board/GameController.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/log/Log.h"

using Vellicor::Observer::MailEnum;

CreatureManager::CreatureManager() = default;

const Vellicor::Bean::BeanTable& CreatureManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<CreatureManager>()
            .inject(&CreatureManager::_data)
            .inject(&CreatureManager::_GC)
            .handle<&CreatureManager::creatureUnlockedFirst>(MailEnum::CREATURE_UNLOCKED_FIRST);
    return table;
}

void CreatureManager::creatureUnlockedFirst(int indexCreature) {
    if (!_data) return;
    auto& times = _data->timeLeftToCreaturesUnlocked;
    if (indexCreature < 0 || static_cast<std::size_t>(indexCreature) >= times.size()) return;
    std::int64_t before = 0;
    // The entries are durations, so the sum below this index is the play time already accounted
    // for: with 60 and 100 stored and 250 played, index 2 gets 90. It is kept in 64 bits because
    // many int entries could overflow an int.
    for (int i = 0; i < indexCreature; ++i)
        before += times[static_cast<std::size_t>(i)];
    const auto played =
        static_cast<std::int64_t>(std::clamp(static_cast<double>(_data->timePlayed), 0.0, 1e15));
    const std::int64_t delta = std::clamp<std::int64_t>(played - before, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max());
    times[static_cast<std::size_t>(indexCreature)] = static_cast<int>(delta);
    Engine::Log::info("CREATURE_UNLOCKED_FIRST deltaTime:{}", delta);
}

ValueMult CreatureManager::getIncomeOfWorld(int inEvoLevel, BranchType inBranchType, int additiveSkinsNum) {
    const GameController* gc = _GC.get();
    if (!_data || !gc) return {};
    const int level = std::clamp(inEvoLevel, 1, static_cast<int>(gc->evosIncome.size()));
    const int w =
        std::clamp(Vellicor::Utils::getIndexEvoWorldOfCreature(level), 0, GameController::WORLDS - 1);
    const auto multiplierAt = [w](const std::vector<int>& inTable) {
        return static_cast<std::size_t>(w) < inTable.size()
                   ? static_cast<float>(inTable[static_cast<std::size_t>(w)])
                   : 1.0f;
    };
    const int skins = additiveSkinsNum + _data->skins.getItemCount(level, inBranchType);
    // The skin count scales the table value, so 3 skins at a value of 2 give 6. With no skins the
    // factor is 1, which keeps the base income from being zeroed.
    float mult = skins <= 0 ? 1.0f : static_cast<float>(skins) * multiplierAt(gc->epicMultiplier);
    if (const int ascended = _data->skins.getCountCollectedInWorld(w, inBranchType); ascended > 0)
        mult *= static_cast<float>(ascended) * multiplierAt(gc->ascendMultiplier);
    // The two bonus terms are a percentage per active gold DNA: 20 active at a combined 10 give
    // 2.0, which the + 1 below turns into triple income. The returned mult leaves this factor out.
    const float gold = static_cast<float>(_data->goldDNAActive) *
                       static_cast<float>(gc->GOLD_DNA_MULTIPLIER + _data->upgradesData.upgradeDNABonus) /
                       100.0f;
    return {gc->evosIncome[static_cast<std::size_t>(level - 1)] * (gold + 1.0f) * mult, mult};
}
