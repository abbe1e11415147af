#pragma once

#include <array>
#include <cstdint>
#include <vector>

class GameController;
namespace Vellicor::Models {
class PersistentData;
}

// Everything the HUD's coins per second is summed from, read in a few hundred bytes, so the HUD can
// tell each frame whether the sum over the whole board is still right without redoing it. A new input
// of the sum must be added here, or the income shown goes stale when only that input changes.
class CoinsPSInputs {
public:
    // Reads what the sum would read now, in place (no allocation once the lists have grown); a missing
    // board or record reads as the empty key.
    void read(const GameController* inBoard, const Vellicor::Models::PersistentData* inData);

    bool operator==(const CoinsPSInputs& other) const = default;

private:
    const void* board = nullptr;
    const void* record = nullptr;
    const void* creatureRecord = nullptr;
    std::uint64_t boardVersion = 0;  // the creatures on the board
    int goldMultiplier = 0;
    std::vector<int> epicMultiplier, ascendMultiplier;
    int goldDNAActive = 0;
    int upgradeDNABonus = 0;
    int worldUnlocked = 0;
    int maxCreaturesNum = 0;
    int labUpgradeGoldIncome = 0;
    std::array<int, 14> worldUpgrades{};  // upgrade and step of worlds 1 to 7
    std::vector<int> skins;               // branch, level and count of each skin record
    std::array<int, 24> ascensions{};     // the three branches' counters
    std::uint32_t doubledWorlds = 0;      // a bit per world whose combo x2 timer runs
    bool boosted = false;                 // the x2 boost shows in the text
    int locale = 0;
    float stored = 0.0f;  // the saved coinsPS, which other code may overwrite
};
