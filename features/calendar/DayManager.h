#pragma once

#include <cstdint>

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Vellicor::Models {
class PersistentData;
}

// Announces each new local calendar day (NEW_DAY, with the day of the week) at GC_START and when the
// countdown to local midnight runs out. The countdown moves with frame time only: a midnight passed
// while the app was paused is announced at the next GC_START or when the countdown ends.
class DayManager {
public:
    DayManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    void checkDay();
    void tick();

    // Seconds until the next local midnight; 0 until the first check.
    double timeLeftToEndDay = 0.0;

private:
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
};
