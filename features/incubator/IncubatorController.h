#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "features/incubator/IncubatorModel.h"
#include "features/zoo/BiomeEnum.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Vellicor::Models {
class PersistentData;
}
class BiomeManager;

// The timer of one incubator over its entry in the saved record. The stored end is 24 hours after the
// egg went in; the biome's incubation upgrade is taken off whenever the end is read, so an upgrade
// bought during an incubation shortens it at once.
class IncubatorController {
public:
    static constexpr int howMuchIncubator = 86400;

    // Wraps entry inIndex of the record's incubatorEggs.
    IncubatorController(std::shared_ptr<Vellicor::Models::PersistentData> inRecord, std::size_t inIndex);

    static const Vellicor::Bean::BeanTable& beanTable();

    IncubatorModel& model() const;
    std::size_t index() const { return index_; }
    // Points the controller at the same entry of another (a restored) record.
    void rebind(std::shared_ptr<Vellicor::Models::PersistentData> inRecord);
    const Vellicor::Models::PersistentData* record() const { return record_.get(); }

    // The effective end: the stored end less the biome's upgrade.
    std::int64_t getTargetTime() const;
    std::int64_t targetTime() const { return getTargetTime(); }
    bool hasEgg() const { return model().hasEgg; }
    int countOpened() const { return model().countOpened; }
    bool unlocked() const { return model().unlocked; }
    BiomeEnum typeEgg() const { return model().typeEgg; }

    // Strictly past the effective end.
    bool isFinished() const;
    // Negative once overdue.
    float getSecondsToEnd() const;
    // Against the full 24 hours, 0..1.
    float normalizedProgress() const;
    bool isStarted() const { return model().targetTime > 0; }
    void start(BiomeEnum inBiome);
    void open();
    void boostFly(int inAddSeconds);

    // Predicates and actions for the manager's look-ups.
    static bool isHasEgg(const IncubatorController& c) { return c.hasEgg(); }
    static bool isNotHasEgg(const IncubatorController& c) { return !c.hasEgg(); }
    static bool isUnlocked(const IncubatorController& c) { return c.unlocked(); }
    static bool isNotUnlocked(const IncubatorController& c) { return !c.unlocked(); }
    static bool isFinished(const IncubatorController& c) { return c.isFinished(); }
    static void unlock(IncubatorController& c) { c.model().unlocked = true; }
    static void open(IncubatorController& c) { c.open(); }

private:
    Vellicor::Bean::Inject<BiomeManager> _biome;
    std::shared_ptr<Vellicor::Models::PersistentData> record_;
    std::size_t index_ = 0;
};
