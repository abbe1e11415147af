/*
 * Answers the zoo's questions from the saved data and the prototype table, and keeps the list of
 * income controllers. Research runs from getZooUnlockLevelByZooCreatureEnum through
 * getNextUnlockingZooCreature, which looks up the entry one level higher, to
 * unlockZooByZooCreatureEnum, which stores that level and saves. Controllers enter the list in
 * spawning, are summed by sumDNAps and leave it in destroy. Without saved data the counts and
 * research levels come out as 0.
 */
#include "features/zoo/ZooManager.h"

#include <algorithm>
#include <cstddef>

#include "features/zoo/ZooController.h"
#include "features/zoo/ZooCreaturePrototype.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"

namespace {

std::size_t indexOf(ZooCreatureEnum inType) {
    return static_cast<std::size_t>(static_cast<std::int32_t>(inType));
}

}  // namespace

ZooManager::ZooManager() = default;
ZooManager::~ZooManager() = default;

const Vellicor::Bean::BeanTable& ZooManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<ZooManager>().inject(&ZooManager::_data).inject(&ZooManager::_GC);
    return table;
}

const ZooCreaturePrototype* ZooManager::table() const {
    // The static instance stands in while nothing is injected.
    const GameController* gc = _GC ? _GC.get() : GameController::instance;
    return gc ? gc->zooPrototypes.get() : nullptr;
}

int ZooManager::getZooCountByBiomeEnum(BiomeEnum inBiome) const {
    const ZooCreaturePrototype* prototypes = table();
    if (!_data) return 0;
    int count = 0;
    for (const ZooCreatureModel& alien : _data->zooCreatures) {
        const BiomeEnum biome =
            prototypes ? prototypes->getBiomeByZooCreatureEnum(alien.type) : BiomeEnum::GRASS;
        // Levels without a weight in valuesArray add nothing. Aliens of levels 1 and 3 in the same
        // biome give 1 + 7 = 8.
        if (biome == inBiome && alien.level >= 0 && alien.level < static_cast<int>(valuesArray.size()))
            count += valuesArray[static_cast<std::size_t>(alien.level)];
    }
    return count;
}

int ZooManager::GetZooHatchesCount() const {
    return getZooCountByBiomeEnum(BiomeEnum::SWAMP) + getZooCountByBiomeEnum(BiomeEnum::DESERT) +
           getZooCountByBiomeEnum(BiomeEnum::GRASS);
}

int ZooManager::GetTotalBiomesLvel() const {
    if (!_data) return 0;
    int sum = 0;
    for (const int level : _data->biomeLevel)
        sum += level;
    return sum;
}

int ZooManager::getZooUnlockLevelByZooCreatureEnum(ZooCreatureEnum inType) {
    if (!_data) return 0;
    const std::size_t i = indexOf(inType);
    // An index equal to the size needs growth too: with 3 entries, type 3 resizes the list to 4.
    // Nothing is saved here.
    if (_data->zooUnlock.size() <= i) _data->zooUnlock.resize(i + 1, 0);
    return _data->zooUnlock[i];
}

const ZooPrototypes* ZooManager::getNextUnlockingZooCreature(ZooCreatureEnum inType) {
    const ZooCreaturePrototype* prototypes = table();
    if (!prototypes) return nullptr;
    ZooCreatureModel next;
    next.type = inType;
    next.level = getZooUnlockLevelByZooCreatureEnum(inType) + 1;
    return prototypes->getZooPrototype(next);
}

void ZooManager::unlockZooByZooCreatureEnum(ZooCreatureEnum inType) {
    const ZooPrototypes* next = getNextUnlockingZooCreature(inType);
    if (!next || !_data) return;
    // A next entry can only come from a table, so table() is not null at this point.
    if (next->level > table()->getMaxZooLevelByWorld(inType)) return;
    // The slot exists, since getNextUnlockingZooCreature has just read it through the getter that
    // grows the list.
    _data->zooUnlock[indexOf(inType)] = next->level;
    _data->Save(false);
}

void ZooManager::unclockFirstZooFromIncubator(ZooCreatureEnum inType) {
    const ZooPrototypes* next = getNextUnlockingZooCreature(inType);
    // Level 1 is next only while the stored level is 0, so later hatches of the type change
    // nothing.
    if (next && next->level == 1) unlockZooByZooCreatureEnum(inType);
}

std::shared_ptr<ZooController> ZooManager::spawning(const ZooCreatureModel& inModel) {
    auto controller = std::make_shared<ZooController>(inModel);
    zooControllers.push_back(controller);
    return controller;
}

void ZooManager::destroy(ZooController& inController) {
    // Done explicitly because another holder of the shared pointer can keep the controller alive
    // after the erase. If the list held the last pointer, inController is dangling afterwards.
    inController.destroy();
    std::erase_if(zooControllers, [&](const auto& c) { return c.get() == &inController; });
}

float ZooManager::sumDNAps() const {
    float sum = 0.0f;
    for (const auto& controller : zooControllers)
        sum += controller->DNAps();
    return sum;
}

std::vector<const ZooPrototypes*> ZooManager::getListForUnlocking() {
    std::vector<const ZooPrototypes*> list;
    // A type with no further level puts a null in the list, so positions still match the enum
    // values. The loop relies on manta being the last kind.
    for (int t = 0; t <= static_cast<int>(ZooCreatureEnum::manta); ++t)
        list.push_back(getNextUnlockingZooCreature(static_cast<ZooCreatureEnum>(t)));
    return list;
}

ZooController* ZooManager::getZooControllerByType(ZooCreatureEnum inType) const {
    for (const auto& controller : zooControllers)
        if (controller->isZooCreatureType(inType)) return controller.get();
    return nullptr;
}

int ZooManager::getZooCountByZooCreatureEnum(ZooCreatureEnum inType) const {
    if (!_data) return 0;
    int count = 0;
    for (const ZooCreatureModel& alien : _data->zooCreatures)
        if (alien.type == inType && alien.level >= 0 &&
            alien.level < static_cast<int>(creatureHatchesForBiomeUpgrade.size()))
            count += creatureHatchesForBiomeUpgrade[static_cast<std::size_t>(alien.level)];
    return count;
}
