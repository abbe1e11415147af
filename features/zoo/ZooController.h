#pragma once

#include "features/zoo/BiomeEnum.h"
#include "features/zoo/ZooCreatureModel.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Vellicor::Models {
class PersistentData;
}
class BiomeManager;
class GameController;

// The income of one living alien. Registered as a bean while it lives, so its biome's BIOME_REFRESH
// recomputes its rate.
class ZooController {
public:
    explicit ZooController(const ZooCreatureModel& inModel);
    ~ZooController();
    ZooController(const ZooController&) = delete;
    ZooController& operator=(const ZooController&) = delete;

    static const Vellicor::Bean::BeanTable& beanTable();

    ZooCreatureModel model;
    BiomeEnum biome = BiomeEnum::GRASS;
    float alienDNAps = 0.0f;

    float DNAps() const { return alienDNAps; }
    // (biome level / 10 + 1) * 2.5^(level - 1), in single precision.
    static float getAliendDNAps(const ZooCreatureModel& inModel);
    void recalc(BiomeEnum inBiome);
    // Leaves the bean container; safe to call twice.
    void destroy();
    bool isZooCreatureType(ZooCreatureEnum inType) const { return model.type == inType; }

private:
    Vellicor::Bean::Inject<BiomeManager> _biomeManager;
    Vellicor::Bean::Inject<GameController> _GC;
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    bool registered_ = false;
};
