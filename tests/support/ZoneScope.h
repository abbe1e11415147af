#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/time/Clock.h"

namespace TestSupport {

// Sets the process time zone for one test and puts the previous one back.
class ZoneScope {
public:
    explicit ZoneScope(const std::string& inZone) {
        const char* previous = std::getenv("TZ");
        had_ = previous != nullptr;
        if (had_) saved_ = previous;
        Engine::Clock::setTimeZone(inZone);
    }
    ~ZoneScope() {
        if (had_) {
            Engine::Clock::setTimeZone(saved_);
        } else {
            unsetenv("TZ");
            tzset();
        }
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    bool had_ = false;
    std::string saved_;
};

}  // namespace TestSupport
