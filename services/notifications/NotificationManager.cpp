/*
 * Turns the saved game state into a set of timed local notifications. Update counts down and calls
 * SendLocalNotifications, which rebuilds the texts, cancels what is pending and schedules again
 * from the current record. Fire times are Unix seconds, worked out from one clock reading per
 * pass. Conditions on the record decide which reminders are sent, so a pass may schedule fewer
 * than seven.
 */
#include "services/notifications/NotificationManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "features/calendar/DailyRewardController.h"
#include "game/audio_text/Localizator.h"
#include "game/framework/Utils.h"
#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/core/Time.h"
#include "platform/sdk/SdkHost.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

NotificationManager* NotificationManager::instance = nullptr;

namespace {

using Vellicor::Localizator;

constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;
constexpr const char* kSmallIcon = "icon_small";
constexpr const char* kLargeIcon = "icon_large";

Engine::NotificationsSdk& sdk() {
    return Engine::SdkHost::ensure().notifications();
}

Engine::LocalNotification record(const char* titleKey, const char* textKey) {
    Engine::LocalNotification n;
    n.title = Localizator::GetLoc(titleKey);
    n.text = Localizator::GetLoc(textKey);
    n.smallIcon = kSmallIcon;
    return n;
}

// The creature named in the short come-back text: a record before its first hatch has level 0, whose
// key names the egg, so the first creature stands in.
std::string creatureName(int evoMaxLevel) {
    return Vellicor::Utils::GetCreatureName(std::max(1, evoMaxLevel), false, BranchType::science);
}

// Seconds left of the incubator that ends first, or none.
double nearestIncubatorSeconds(const Vellicor::Models::PersistentData& data, double now) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const IncubatorModel& incubator : data.incubatorEggs)
        if (incubator.targetTime > 0)
            nearest = std::min(nearest, static_cast<double>(incubator.targetTime) - now);
    return nearest;
}

}  // namespace

void NotificationManager::Awake() {
    instance = this;
}

void NotificationManager::Start() {
    // The channel is registered before anything is sent to it: the timed passes come from Update,
    // and the first waits for the ten-second countdown.
    sdk().registerChannel(channel);
    RefreshNotification();
}

void NotificationManager::Update() {
    seconds -= Engine::Time::deltaTime();
    if (seconds >= 0.0f) return;
    // The countdown restarts from the full period, so the overshoot of a slow frame is not carried
    // over and one frame runs at most one pass.
    seconds = maxSecondsToRegisterNotification;
    SendLocalNotifications();
}

void NotificationManager::OnDestroy() {
    // A newer manager may have taken over the pointer in its Awake, and then it must be left
    // alone.
    if (instance == this) instance = nullptr;
}

void NotificationManager::RefreshNotification() {
    comeBackNotification = record("notification_comeback_title", "notification_comeback_text");
    comeBackShortNotification =
        record("notification_comeback_short_title", "notification_comeback_short_text");
    comeBackShortNotification.largeIcon = kLargeIcon;
    pigNotification = record("notification_pig_title", "notification_pig_text");
    dailyNotification = record("notification_daily_title", "notification_daily_text");
    weeklyOfferNotification = record("notification_weekly_offer_title", "notification_weekly_offer_text");
    spaceShipNotification = record("notification_spaceship_title", "notification_spaceship_text");
    incubatorNotification = record("notification_incubator_title", "notification_incubator_text");
}

void NotificationManager::ResetLocalNotifications() {
    Engine::NotificationsSdk& notifications = sdk();
    for (const int id : {comeBackIdentifier, pigIdentifier, dailyIdentifier, comeBackShortIdentifier,
                         weeklyOfferIdentifier, spaceShipIdentifier, incubatorIdentifier})
        notifications.cancelNotification(id);
    notifications.cancelAllDisplayed();
    notifications.cancelAllScheduled();
    notifications.cancelAll();
}

double NotificationManager::WeeklyOfferTime(double utcNow) {
    const Engine::DateTime local =
        Engine::DateTime::FromUnixSeconds(utcNow + Engine::Clock::utcOffsetAt(utcNow));
    const int weekday = static_cast<int>(local.GetDayOfWeek());
    // With Sunday as 0, Saturday is 6 and 13 - weekday stays positive before the remainder.
    // Wednesday gives 10 % 7 = 3 days, Sunday 13 % 7 = 6, and Saturday 7 % 7 = 0, the same day.
    const int days = (13 - weekday) % 7;
    // Adding the offset before rounding down picks the local date. At UTC+3, 22:00 UTC on day 100
    // is 01:00 local on day 101, so the result is 101 * 86400.
    const double localMidnight =
        std::floor((utcNow + Engine::Clock::utcOffsetAt(utcNow)) / 86400.0) * 86400.0;
    return localMidnight + days * 86400.0 + kHour;
}

void NotificationManager::schedule(const Engine::LocalNotification& notification, int id, double fireTime) {
    Engine::LocalNotification n = notification;
    n.fireTime = fireTime;
    sdk().sendNotification(n, channel.id, id);
}

void NotificationManager::SendLocalNotifications() {
    RefreshNotification();
    ResetLocalNotifications();
    const auto data = GameData::GameDataManager::LocalData();
    // The old schedule has been cancelled by now, so without a record no reminders are left.
    if (!data) return;
    const double now = Engine::Clock::current().unixSeconds();
    // Half an hour per unit of piggyBank: a value of 4 fires 4 * 30 * 60 = 7200 seconds from now.
    if (const int pig = data->upgradesData.piggyBank; pig >= 1)
        schedule(pigNotification, pigIdentifier, now + pig * 30 * kMinute);
    if (data->worldUnlocked >= 1) {
        const DailyRewardController* daily = DailyRewardController::instance;
        const double secondsLeft = daily ? daily->GetSecondsLeft() : 0.0;
        // Two hours after the countdown ends: 3600 seconds left give 60 + 120 = 180 minutes.
        // Without a controller the time left counts as 0, so the reminder fires in 120 minutes.
        const double minutes = secondsLeft / kMinute + 120.0;
        if (minutes > 1.0) schedule(dailyNotification, dailyIdentifier, now + minutes * kMinute);
    }
    // On a local Saturday after 01:00 UTC the computed time is already behind, and this pass sets
    // no weekly reminder.
    if (const double weekly = WeeklyOfferTime(now); weekly > now)
        schedule(weeklyOfferNotification, weeklyOfferIdentifier, weekly);
    schedule(comeBackNotification, comeBackIdentifier, now + 48 * kHour);
    if (data->evoMaxLevel < 8) {
        // Levels below 8 get this 24-hour reminder besides the 48-hour one. The name is filled in
        // on a copy, so the member keeps its unformatted text.
        Engine::LocalNotification shortOne = comeBackShortNotification;
        shortOne.text = Localizator::Format(shortOne.text, {creatureName(data->evoMaxLevel)});
        schedule(shortOne, comeBackShortIdentifier, now + 24 * kHour);
    }
    // A target time of zero or less counts as no flight, and one that has passed is skipped.
    if (const std::int64_t end = data->shuttle.flying.targetTime;
        end > 0 && static_cast<double>(end) - now > 0)
        schedule(spaceShipNotification, spaceShipIdentifier, static_cast<double>(end));
    if (const double left = nearestIncubatorSeconds(*data, now); std::isfinite(left) && left > 0)
        schedule(incubatorNotification, incubatorIdentifier, now + left);
}
