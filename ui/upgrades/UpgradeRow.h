#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/UpgradesStruct.h"

class GameController;
namespace Vellicor::Models {
class PersistentData;
}

// The upgrade rows, one per row class.
enum class UpgradeRowId {
    ComboLine,
    ComboMult,
    Cost,
    DNABonus,
    DNADrop,
    EggQuality,
    EggQualityEpic,
    EggSpawn,
    Merger,
    Pig,
    PigValue,
    Tap,
    World1,
    World2,
    World3,
    World4,
    World5,
    World6,
    World7,
    WorldCapacity,
    X10Tap,
};

// What one upgrade row is: its counter, built-in prices, texts, lock and side effect. The 21 rows differ
// only in these, so each row class is a name over one entry of this table.
struct UpgradeRow {
    using Data = Vellicor::Models::PersistentData;
    // A text argument, from the record and the board's balance values.
    using Value = std::function<std::string(const Data&, const GameController&)>;

    enum class Extra {
        none,
        coinsPSOnRefresh,  // each refresh recomputes coins per second
        coinsPSOnApply,    // a purchase recomputes coins per second
        capacity,          // a purchase also raises maxCreaturesNum, never above a world row's slots
    };

    UpgradeRowId id = UpgradeRowId::ComboLine;
    int Vellicor::Models::UpgradesStruct::*counter = nullptr;
    std::vector<float> prices;  // the built-in table; single precision, as the balance was made
    std::string_view nameKey;
    std::string_view descKey;
    Value descArg;               // null: the empty text
    std::string_view effectKey;  // empty: the fixed format "+ {0}%"
    Value effectValue;
    bool emptyEffectAtZero = false;           // level 0 shows no effect at all
    std::function<bool(const Data&)> locked;  // null: never locked
    std::string_view infoCaptionKey;          // empty: the row has no info popup
    std::string_view infoTextKey;
    Extra extra = Extra::none;

    // The entry of a row; every id has one.
    static const UpgradeRow& of(UpgradeRowId inId);

    int level(const Data& inData) const;
    // One more level bought (the counter, and capacity's slots).
    void raise(Data& inData) const;
};
