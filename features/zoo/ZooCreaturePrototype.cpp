/*
 * Turns the zoo's JSON table into checked rows and answers lookups on the alien templates by type
 * and level. parseTable only returns rows and leaves the members alone; the lookups read those
 * members and give null, 0, GRASS or an empty name for what isn't there. The pointers from
 * getZooPrototype lead into the prototypes vector, so sorting it or adding and removing levels can
 * leave them dangling or on another entry.
 */
#include "features/zoo/ZooCreaturePrototype.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/io/Json.h"
#include "platform/log/Log.h"

namespace {

// The position equals the ZooCreatureEnum value, because parseTable casts the index of the found
// name to the enum. A new kind has to go at the same place in both.
constexpr std::array<std::string_view, 9> kTypeNames{"cat",   "owlcat",  "razavr", "unicorn", "fairydragon",
                                                     "tukan", "firedog", "snail",  "manta"};
constexpr int kMaxLevels = 4;

// The defaults -1 and 0 lie outside the ranges parseTable accepts, so a row still holding either
// one is left out.
struct Row {
    std::string name;
    int biome = -1;
    int levels = 0;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("biome", biome);
        v("levels", levels);
    }
};

struct Table {
    std::vector<Row> aliens;

    template <class V>
    void fields(V& v) {
        v("aliens", aliens);
    }
};

std::size_t indexOf(ZooCreatureEnum inType) {
    return static_cast<std::size_t>(static_cast<std::int32_t>(inType));
}

}  // namespace

std::vector<ZooCreaturePrototype::TableRow> ZooCreaturePrototype::parseTable(std::string_view inJson) {
    Table table;
    Engine::Json::ReadReport report;
    std::vector<TableRow> rows;
    if (!Engine::Json::read(inJson, table, &report)) {
        Engine::Log::error("Zoo table unreadable ({}); the zoo has no aliens", report.error);
        return rows;
    }
    for (const Row& row : table.aliens) {
        const auto known = std::find(kTypeNames.begin(), kTypeNames.end(), row.name);
        if (known == kTypeNames.end() || row.biome < 0 || row.biome > 2 || row.levels < 1 ||
            row.levels > kMaxLevels) {
            Engine::Log::error("Zoo table: row \"{}\" (biome {}, {} levels) left out", row.name, row.biome,
                               row.levels);
            continue;
        }
        rows.push_back({static_cast<ZooCreatureEnum>(known - kTypeNames.begin()), row.name,
                        static_cast<BiomeEnum>(row.biome), row.levels});
    }
    return rows;
}

const ZooPrototypes* ZooCreaturePrototype::getZooPrototype(const ZooCreatureModel& inModel) const {
    for (const ZooPrototypes& entry : prototypes)
        if (entry.world == inModel.type && entry.level == inModel.level) return &entry;
    return nullptr;
}

int ZooCreaturePrototype::getMaxZooLevelByWorld(ZooCreatureEnum inType) const {
    int top = 0;
    for (const ZooPrototypes& entry : prototypes)
        if (entry.world == inType) top = std::max(top, entry.level);
    return top;
}

BiomeEnum ZooCreaturePrototype::getBiomeByZooCreatureEnum(ZooCreatureEnum inType) const {
    const std::size_t i = indexOf(inType);
    return i < biomes.size() ? biomes[i] : BiomeEnum::GRASS;
}

std::string ZooCreaturePrototype::getNameByZooCreatureEnum(ZooCreatureEnum inType) const {
    const std::size_t i = indexOf(inType);
    return i < names.size() ? names[i] : std::string();
}

void ZooCreaturePrototype::Resort() {
    // Stable, so of two entries with the same type and level the one getZooPrototype finds first
    // stays first.
    std::stable_sort(prototypes.begin(), prototypes.end(),
                     [](const ZooPrototypes& a, const ZooPrototypes& b) {
                         return a.world != b.world ? a.world < b.world : a.level < b.level;
                     });
}

void ZooCreaturePrototype::AddLevel(ZooCreatureEnum inType) {
    ZooPrototypes entry;
    entry.world = inType;
    // A type without entries has top level 0, so its first entry gets level 1.
    entry.level = getMaxZooLevelByWorld(inType) + 1;
    prototypes.push_back(std::move(entry));
}

void ZooCreaturePrototype::RemoveLevel(ZooCreatureEnum inType) {
    const int top = getMaxZooLevelByWorld(inType);
    // Duplicates at the top level go together; for a type without entries nothing matches.
    std::erase_if(prototypes, [&](const ZooPrototypes& e) { return e.world == inType && e.level == top; });
}
