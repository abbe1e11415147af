/*
 * Works out how fast one living alien earns DNA and keeps that rate current. The constructor
 * registers the object as a bean, then looks up its biome and computes the rate from the alien's
 * level and the saved biome level. A BIOME_REFRESH mail reaches recalc through the bean table, and
 * destroy ends the registration, at the latest from the destructor.
 */
#include "features/zoo/ZooController.h"

#include <cmath>
#include <cstddef>

#include "features/incubator/BiomeManager.h"
#include "features/zoo/ZooCreaturePrototype.h"
#include "game/board/GameController.h"
#include "game/framework/BeanRef.h"
#include "game/framework/GrandManager.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"

using Vellicor::Observer::MailEnum;

namespace {

// Without a game controller or its prototype table the answer is GRASS.
BiomeEnum biomeOf(ZooCreatureEnum inType) {
    const GameController* gc = GameController::instance;
    const ZooCreaturePrototype* table = gc ? gc->zooPrototypes.get() : nullptr;
    return table ? table->getBiomeByZooCreatureEnum(inType) : BiomeEnum::GRASS;
}

}  // namespace

ZooController::ZooController(const ZooCreatureModel& inModel) : model(inModel) {
    Vellicor::Managers::GrandManager::attachBean(Vellicor::Bean::BeanRef::of(this));
    registered_ = true;
    biome = biomeOf(model.type);
    alienDNAps = getAliendDNAps(model);
}

ZooController::~ZooController() {
    destroy();
}

const Vellicor::Bean::BeanTable& ZooController::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<ZooController>()
            .inject(&ZooController::_biomeManager)
            .inject(&ZooController::_GC)
            .inject(&ZooController::_data)
            .handle<&ZooController::recalc>(MailEnum::BIOME_REFRESH);
    return table;
}

float ZooController::getAliendDNAps(const ZooCreatureModel& inModel) {
    const auto b = static_cast<std::size_t>(static_cast<std::int32_t>(biomeOf(inModel.type)));
    int level = 0;
    if (const auto data = PersistentDataManager::Instance()) {
        // A save with too few entries for this biome is logged and counted as level 0, which
        // leaves the biome factor at 1.
        if (b < data->biomeLevel.size())
            level = data->biomeLevel[b];
        else
            Engine::Log::error(
                "PersistentDataManager.Instance.biomeLevel Index was outside the bounds of the "
                "array but index:{} and arr.Length:{}",
                b, data->biomeLevel.size());
    }
    // Biome level 3 and alien level 2 give (0.3 + 1) * 2.5 = 3.25.
    return (static_cast<float>(level) / 10.0f + 1.0f) * std::pow(2.5f, static_cast<float>(inModel.level - 1));
}

void ZooController::recalc(BiomeEnum inBiome) {
    if (inBiome == biome) alienDNAps = getAliendDNAps(model);
}

void ZooController::destroy() {
    if (!registered_) return;
    registered_ = false;
    Vellicor::Managers::GrandManager::deattachBean(Vellicor::Bean::BeanRef::of(this));
}
