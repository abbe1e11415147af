/*
 * Keeps the seasonal events in the saved record in step with the built-in date table and times the
 * ghosts of the running one. merge copies dates and cooldowns into the record's events, adds the
 * missing ones and stamps each with the current day, which later date tests read. showingEvent
 * merges first if that has not happened yet; tick and clickGhost do not, so they work with
 * whatever day was last stamped.
 */
#include "features/calendar/EventManager.h"

#include <cstdlib>
#include <string>

#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/time/Clock.h"

using Vellicor::Models::PersistentData;

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

struct EventConfig {
    std::string_view name;
    std::int64_t startDate;  // day number
    std::int64_t endDate;    // day number, inclusive
    float cooldownGhost;
    float cooldownGhostAfterClick;
};

// 2020-10-13 to 2020-11-03 and 2020-12-15 to 2021-01-15.
constexpr EventConfig kEvents[] = {
    {EventManager::HALLOWEEN, 18548, 18569, 15.0f, 45.0f},
    {EventManager::HAPPY_NEW_YEAR, 18611, 18642, 15.0f, 45.0f},
};

}  // namespace

EventManager::EventManager() {
    for (const EventConfig& c : kEvents) {
        EventModel model;
        model.EventName = std::string(c.name);
        model.startDate = c.startDate;
        model.endDate = c.endDate;
        model.cooldownGhost = c.cooldownGhost;
        model.cooldownGhostAfterClick = c.cooldownGhostAfterClick;
        modelsConfig.push_back(model);
    }
}

PersistentData* EventManager::liveRecord() {
    return PersistentDataManager::Instance().get();
}

bool EventManager::isGhostEvent(std::string_view inName) {
    return inName == HALLOWEEN || inName == HAPPY_NEW_YEAR;
}

void EventManager::merge() {
    if (PersistentData* record = liveRecord()) merge(*record);
}

void EventManager::merge(PersistentData& inRecord) {
    isMerged = true;
    currentTime = Vellicor::Utils::convertDateTimeToDay1970(Engine::Clock::current().utcNow());
    // Whole days since 1970: 1,602,547,200 / 86,400 = 18548, the first Halloween day.
    serverTime = inRecord.lastUnixTime / kSecondsPerDay;
    const bool serverKnown = inRecord.isTimeGetted;
    // A difference of one day is accepted; 18550 against 18548 sets the flag. The comparison has
    // to come before the next line, which overwrites the clock's day.
    if (serverKnown && std::llabs(serverTime - currentTime) > 1) isWrongTime = true;
    if (serverKnown && inRecord.lastUnixTime > 0) currentTime = serverTime;

    // The configurations stay: every record that is initialised gets them, not only the first.
    std::vector<bool> found(modelsConfig.size(), false);
    for (EventModel& event : inRecord.events) {
        for (std::size_t i = 0; i < modelsConfig.size(); ++i) {
            if (modelsConfig[i].EventName != event.EventName) continue;
            event.merge(modelsConfig[i]);
            found[i] = true;
        }
        // An event without a matching configuration keeps its own dates but still gets the day.
        event.currentTime = currentTime;
        // Without a server time the saved status is left alone, so the device clock can neither
        // complete an event nor reopen one.
        if (!serverKnown) continue;
        if (event.itIsDone())
            event.status = EventStatus::completed;
        else if (event.status == EventStatus::completed)
            event.status = EventStatus::nonactive;
    }
    // Appended after the loop above, because growing the vector would invalidate its iterators.
    for (std::size_t i = 0; i < modelsConfig.size(); ++i) {
        if (found[i]) continue;
        EventModel event = modelsConfig[i];
        event.currentTime = currentTime;
        inRecord.events.push_back(event);
    }
}

bool EventManager::showingEvent(std::string_view inName) {
    PersistentData* record = liveRecord();
    if (!record) return false;
    if (!isMerged) merge(*record);
    for (const EventModel& event : record->events)
        if (event.EventName == inName && event.showing()) return true;
    return false;
}

void EventManager::tick(float inDeltaTime) {
    PersistentData* record = liveRecord();
    if (!record) return;
    for (EventModel& event : record->events) {
        if (!event.showing() || event.endDay()) continue;
        event.updateTick(inDeltaTime);
        // The name is tested first because doSpawnGhost restarts the countdown when it succeeds.
        // Without a board that spawn is skipped and the next one waits a full cooldown.
        if (!isGhostEvent(event.EventName) || !event.doSpawnGhost()) continue;
        if (GameController* board = GameController::instance) board->spawnGhost(event.EventName);
    }
}

float EventManager::clickGhost(int inIndexWorld) {
    PersistentData* record = liveRecord();
    if (!record) return 0.0f;
    // The first running ghost event in record order pays, and one whose daily cap is reached is
    // passed over.
    for (EventModel& event : record->events)
        if (isGhostEvent(event.EventName) && event.showing() && !event.endDay())
            return event.click(inIndexWorld);
    return 0.0f;
}
