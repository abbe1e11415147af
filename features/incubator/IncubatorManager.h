#pragma once

#include <array>
#include <memory>
#include <vector>

#include "features/zoo/BiomeEnum.h"
#include "features/zoo/ZooCreatureEnum.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Vellicor::Models {
class PersistentData;
}
class BiomeManager;
class GameController;
class IncubatorController;

// The laboratory's nine incubators: unlocking, putting an egg in, hatching and the laboratory's queries.
class IncubatorManager {
public:
    using Controller = std::shared_ptr<IncubatorController>;

    // The manager's own unlock price per incubator; the laboratory window charges the real prices.
    static constexpr std::array<int, 9> unlockIncubatorGems = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Gems to unlock an incubator early, by the number of unlocked incubators - 1.
    static constexpr std::array<int, 5> incubatorGemsUnlockPrice = {500, 750, 1500, 2500, 5000};

    IncubatorManager();
    ~IncubatorManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    // GC_START: builds the controllers, or points them at a replaced record.
    void init();
    // BEFORE_REFRESH_AFTER_SLEEP: builds them when none exist yet.
    void before_init();

    const std::vector<Controller>& getAll() const { return incubators; }
    IncubatorController* getUnlocked() const;
    IncubatorController* getUnlockedAndNotHasEgg() const;
    // The unlocked incubator with an egg that ends first, or null.
    IncubatorController* getNearestFinish() const;
    int getSumCountOpened() const;
    bool unlock(IncubatorController& inController);
    bool putToFree(BiomeEnum inBiome);
    bool put(IncubatorController& inController, BiomeEnum inBiome);
    // Hatches a finished egg into a level-1 alien of its biome.
    bool open(IncubatorController& inController);
    // Developer routine: empties incubator 0 as if hatched and spawns a random alien.
    void openCheat();

    // The alien a hatch of this incubator gives (the very first hatch of incubator 0 is a unicorn).
    ZooCreatureEnum chooseAlien(const IncubatorController& inController) const;

private:
    bool startWithEgg(IncubatorController& inController, BiomeEnum inBiome);
    void refreshMail(IncubatorController& inController);

    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    Vellicor::Bean::Inject<GameController> _GC;
    Vellicor::Bean::Inject<BiomeManager> _biome;
    std::vector<Controller> incubators;
};
