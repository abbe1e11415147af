/*
 * Answers date, status and daily-cap questions for one event and runs the countdown between its
 * ghosts. The date tests and the gem counts share currentTime, so moving that day also selects
 * another entry of dayly.
 */
#include "features/calendar/EventModel.h"

#include "platform/time/Random.h"

void EventModel::merge(const EventModel& inConfig) {
    isEnabled = inConfig.isEnabled;
    startDate = inConfig.startDate;
    endDate = inConfig.endDate;
    cooldownGhost = inConfig.cooldownGhost;
    cooldownGhostAfterClick = inConfig.cooldownGhostAfterClick;
    // Restarts the countdown; with the default of 0, the next updateTick is enough to make a ghost
    // due.
    cooldownTime = inConfig.cooldownTime;
}

bool EventModel::ready() const {
    return startDate <= currentTime && currentTime <= endDate;
}

bool EventModel::showing() const {
    return isEnabled && ready() && status != EventStatus::completed;
}

bool EventModel::showingFirst() const {
    return isEnabled && ready() && status == EventStatus::nonactive;
}

bool EventModel::itIsDone() const {
    return endDate < currentTime;
}

std::int64_t EventModel::currentDays() const {
    return currentTime - startDate;
}

void EventModel::toActive() {
    if (ready()) status = EventStatus::active;
}

float EventModel::click(int /*inIndexWorld*/) {
    cooldownTime = cooldownGhostAfterClick;
    const int gemsWon = Engine::Random::Range(1, 4);
    // The cap is not tested here but by the caller beforehand, so a day can end above it: 24 gems
    // plus 3 gives 27 against 25.
    daylic(daylic() + gemsWon);
    return static_cast<float>(gemsWon);
}

int EventModel::daylic() const {
    const std::int64_t index = currentDays();
    if (index < 0 || index >= MAX_EVENT_DAYS) return 0;
    const auto i = static_cast<std::size_t>(index);
    return i < dayly.size() ? dayly[i] : 0;
}

void EventModel::daylic(int inValue) {
    const std::int64_t index = currentDays();
    if (index < 0 || index >= MAX_EVENT_DAYS) return;
    const auto i = static_cast<std::size_t>(index);
    // Days without a tap are filled with zeros: a first tap on day index 4 creates five entries.
    if (dayly.size() <= i) dayly.resize(i + 1, 0);
    dayly[i] = inValue;
}

bool EventModel::endDay() const {
    return static_cast<float>(daylic()) >= maximumGemsOfDay;
}

void EventModel::updateTick(float inDeltaTime) {
    cooldownTime -= inDeltaTime;
}

bool EventModel::doSpawnGhost() {
    if (cooldownTime >= 0.0f) return false;
    cooldownTime = cooldownGhost;
    return true;
}
