/*
 * Takes a snapshot of the values behind UIIngame's income sum, so comparing two of them with ==
 * shows whether the sum must be redone. Multipliers and the board version come from the board, the
 * gold DNA state, limits and timers from the record passed in, and upgrades, lab and skins from
 * the board's own record when it has one.
 */
#include "ui/hud/CoinsPSInputs.h"

#include <cstddef>

#include "game/audio_text/Localizator.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"

void CoinsPSInputs::read(const GameController* inBoard, const Vellicor::Models::PersistentData* inData) {
    if (!inBoard || !inData) {
        *this = CoinsPSInputs{};
        return;
    }
    board = inBoard;
    record = inData;
    boardVersion = inBoard->boardVersion;
    goldMultiplier = inBoard->GOLD_DNA_MULTIPLIER;
    epicMultiplier.assign(inBoard->epicMultiplier.begin(), inBoard->epicMultiplier.end());
    ascendMultiplier.assign(inBoard->ascendMultiplier.begin(), inBoard->ascendMultiplier.end());
    goldDNAActive = inData->goldDNAActive;
    upgradeDNABonus = inData->upgradesData.upgradeDNABonus;
    worldUnlocked = inData->worldUnlocked;
    maxCreaturesNum = inData->maxCreaturesNum;
    // A creature's own income reads the board's record (CreatureMover::CPScurrent).
    const Vellicor::Models::PersistentData* own =
        inBoard->_dataManager ? inBoard->_dataManager.get() : inData;
    creatureRecord = own;
    const auto& u = own->upgradesData;
    worldUpgrades = {u.upgradeWorld1, u.upgradeWorld1Step, u.upgradeWorld2, u.upgradeWorld2Step,
                     u.upgradeWorld3, u.upgradeWorld3Step, u.upgradeWorld4, u.upgradeWorld4Step,
                     u.upgradeWorld5, u.upgradeWorld5Step, u.upgradeWorld6, u.upgradeWorld6Step,
                     u.upgradeWorld7, u.upgradeWorld7Step};
    labUpgradeGoldIncome = own->labUpgradeGoldIncome;
    skins.clear();
    // Each skin adds three ints in a row, so a new skin, a changed count or another order makes
    // the lists differ.
    for (const SkinModel& skin : own->skins.items)
        skins.insert(skins.end(), {static_cast<int>(skin.branch), skin.evoLevel, skin.value});
    const auto& s = own->skins;
    // The three counters of a world sit together: world 2 fills indices 6, 7 and 8. The assertion
    // stops the build if the number of worlds changes without ascensions growing to match.
    static_assert(sizeof(ascensions) == 3 * sizeof(s.collected));
    for (std::size_t w = 0; w < s.collected.size(); ++w) {
        ascensions[3 * w] = s.collected[w];
        ascensions[3 * w + 1] = s.collectedWar[w];
        ascensions[3 * w + 2] = s.collectedCul[w];
    }
    doubledWorlds = 0;
    const auto& timers = inData->x2Data.eraTimers;
    // Only whether a timer runs is kept, not the time left, so a countdown changes nothing until
    // it ends. Timers 0 and 2 running give 1 + 4 = 5. The limit of 32 keeps the shift inside the
    // mask.
    for (std::size_t w = 0; w < timers.size() && w < 32; ++w)
        if (timers[w] > 0.0f) doubledWorlds |= 1u << w;
    boosted = inData->boostX2Cooldown > 0.0f;
    locale = static_cast<int>(Vellicor::Localizator::locale);
    stored = inData->coinsPS;
}
