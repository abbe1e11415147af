/*
 * Times a flight by storing only its end, from which the time left and the progress are worked out
 * against the clock on each call. start() sets that end from the current flight length, and
 * clampLoaded() repairs one that came from a save. The length is read afresh each time, so an
 * upgrade during a flight shifts the progress but not the end.
 */
#include "features/shuttle/ShuttleFlyToMars.h"

#include <algorithm>
#include <cmath>

#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace {

double now() {
    return Engine::Clock::current().unixSeconds();
}

std::int64_t wholeNow() {
    return static_cast<std::int64_t>(std::trunc(now()));
}

}  // namespace

int ShuttleFlyToMars::HowMuchSecondsToFly() const {
    const auto data = PersistentDataManager::Instance();
    if (!data) return howMuchSecondsToFly;
    // Whole seconds per upgrade level: a value of 0.25 gives 900, so two levels cut 28800 to
    // 27000.
    const auto perLevel = static_cast<int>(std::trunc(data->labUpgradeShuttleSpeedValue * 3600.0f));
    return howMuchSecondsToFly - data->labUpgradeShuttleSpeed * perLevel;
}

void ShuttleFlyToMars::start() {
    targetTime = wholeNow() + HowMuchSecondsToFly();
    Vellicor::Managers::GM::sendMail(Vellicor::Observer::MailEnum::SHUTTLE_FLYING_START);
}

bool ShuttleFlyToMars::isFinished() const {
    return now() > static_cast<double>(targetTime);
}

float ShuttleFlyToMars::getSecondsToEnd() const {
    return static_cast<float>(targetTime - wholeNow());
}

float ShuttleFlyToMars::normalizedProgress() const {
    const int length = HowMuchSecondsToFly();
    // Upgrades can bring the length to zero or below, which must not become the divisor.
    if (length <= 0) return 1.0f;
    return std::clamp(1.0f - getSecondsToEnd() / static_cast<float>(length), 0.0f, 1.0f);
}

bool ShuttleFlyToMars::clampLoaded() {
    if (targetTime < 0) {
        Engine::Log::warning("shuttle flight end {} lies before 1970; no flight", targetTime);
        targetTime = 0;
        return true;
    }
    // Without a flight, or without a clock to judge it by (a record built outside the game), it stays.
    if (targetTime == 0 || !Engine::Runtime::hasCurrent()) return false;
    // The floor of 0 keeps the latest end from falling before now.
    const std::int64_t latest = wholeNow() + std::max(HowMuchSecondsToFly(), 0);
    if (targetTime <= latest) return false;
    Engine::Log::warning("shuttle flight end {} lies more than a flight ahead; set to {}", targetTime,
                         latest);
    targetTime = latest;
    return true;
}
