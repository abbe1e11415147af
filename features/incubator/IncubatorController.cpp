/*
 * Works out the state of one incubation from a stored end time and the current clock, so nothing
 * has to tick. start writes that end, boostFly brings it forward and open clears it; the readers
 * go through getTargetTime. The entry is looked up by index on each access, so a rebind takes
 * effect at once.
 */
#include "features/incubator/IncubatorController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "features/incubator/BiomeManager.h"
#include "game/save/PersistentData.h"
#include "platform/time/Clock.h"

namespace {

std::int64_t wholeNow() {
    return static_cast<std::int64_t>(std::trunc(Engine::Clock::current().unixSeconds()));
}

}  // namespace

IncubatorController::IncubatorController(std::shared_ptr<Vellicor::Models::PersistentData> inRecord,
                                         std::size_t inIndex)
    : record_(std::move(inRecord)), index_(inIndex) {}

const Vellicor::Bean::BeanTable& IncubatorController::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<IncubatorController>().inject(&IncubatorController::_biome);
    return table;
}

IncubatorModel& IncubatorController::model() const {
    // Needs a record, and throws when the index lies past the end of its list.
    return record_->incubatorEggs.at(index_);
}

void IncubatorController::rebind(std::shared_ptr<Vellicor::Models::PersistentData> inRecord) {
    record_ = std::move(inRecord);
}

std::int64_t IncubatorController::getTargetTime() const {
    const std::int64_t off = _biome ? _biome->getUpgradeTimeByBiome(model().typeEgg) : 0;
    return model().targetTime - off;
}

// Whole seconds, as the end is stored: an egg is done one full second after its end, never a fraction
// of a frame after it, and it is done exactly when getSecondsToEnd turns negative.
bool IncubatorController::isFinished() const {
    // An empty incubator passes as well, its stored end being 0, so callers test hasEgg first.
    return wholeNow() > getTargetTime();
}

float IncubatorController::getSecondsToEnd() const {
    return static_cast<float>(getTargetTime() - wholeNow());
}

float IncubatorController::normalizedProgress() const {
    // With 6 hours left this is (86400 - 21600) / 86400 = 0.75. An upgrade of 2 hours makes a new
    // egg start at about 0.08.
    const float progress = (static_cast<float>(howMuchIncubator) - getSecondsToEnd()) / howMuchIncubator;
    return std::clamp(progress, 0.0f, 1.0f);
}

void IncubatorController::start(BiomeEnum inBiome) {
    IncubatorModel& m = model();
    m.hasEgg = true;
    m.typeEgg = inBiome;
    // The full 24 hours are stored; subtracting the upgrade here would count it twice.
    m.targetTime = wholeNow() + howMuchIncubator;
}

void IncubatorController::open() {
    IncubatorModel& m = model();
    m.hasEgg = false;
    ++m.countOpened;
    m.targetTime = 0;
}

void IncubatorController::boostFly(int inAddSeconds) {
    // With 1800 seconds left, a boost of 3600 puts the end 1800 seconds in the past, which counts
    // as finished.
    model().targetTime -= inAddSeconds;
}
