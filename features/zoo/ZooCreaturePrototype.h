#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/zoo/BiomeEnum.h"
#include "features/zoo/ZooCreatureEnum.h"
#include "features/zoo/ZooCreatureModel.h"
#include "features/zoo/ZooPrototypes.h"
#include "platform/core/Component.h"

// The table of zoo alien templates by type and level, with each type's name and biome. The scene fills
// it from the content table "zoo".
class ZooCreaturePrototype : public Engine::Component {
public:
    // One row of the content table: a type, its biome and how many levels it has.
    struct TableRow {
        ZooCreatureEnum type = ZooCreatureEnum::cat;
        std::string name;
        BiomeEnum biome = BiomeEnum::GRASS;
        int levels = 0;
    };

    std::vector<ZooPrototypes> prototypes;
    std::vector<std::string> names;  // by ZooCreatureEnum
    std::vector<BiomeEnum> biomes;   // by ZooCreatureEnum

    // Reads the content table's rows: {"aliens": [{"name", "biome", "levels"}...]} in enum order. Rows
    // that do not fit (unknown name, biome out of range, levels outside 1..4) are logged and left out.
    static std::vector<TableRow> parseTable(std::string_view inJson);

    // First entry of the model's type and level, or null.
    const ZooPrototypes* getZooPrototype(const ZooCreatureModel& inModel) const;
    // The highest level among the type's entries, 0 when it has none.
    int getMaxZooLevelByWorld(ZooCreatureEnum inType) const;
    BiomeEnum getBiomeByZooCreatureEnum(ZooCreatureEnum inType) const;
    std::string getNameByZooCreatureEnum(ZooCreatureEnum inType) const;

    // Editing aids for the table; nothing in the game calls them.
    void Resort();
    void AddLevel(ZooCreatureEnum inType);
    void RemoveLevel(ZooCreatureEnum inType);
};
