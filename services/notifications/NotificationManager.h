#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/NotificationsSdk.h"

// Keeps the game's local notifications scheduled for the moments the player has a reason to come back:
// every ten seconds it cancels everything and schedules the set again from the live record, so the
// schedule matches the latest state whenever the app goes to the background.
class NotificationManager : public Engine::Component {
public:
    // The one that runs, or null.
    static NotificationManager* instance;
    static constexpr float maxSecondsToRegisterNotification = 10.0f;

    Engine::NotificationChannel channel{"channel_1", "Notification Channel 1", "Generic notifications", 4};
    Engine::LocalNotification comeBackNotification;
    Engine::LocalNotification comeBackShortNotification;
    Engine::LocalNotification pigNotification;
    Engine::LocalNotification dailyNotification;
    Engine::LocalNotification weeklyOfferNotification;
    Engine::LocalNotification spaceShipNotification;
    Engine::LocalNotification incubatorNotification;

    const int comeBackIdentifier = 1000;
    const int pigIdentifier = 1001;
    const int dailyIdentifier = 1002;
    const int comeBackShortIdentifier = 1003;
    const int weeklyOfferIdentifier = 1004;
    const int spaceShipIdentifier = 1005;
    const int incubatorIdentifier = 1006;

    float seconds = maxSecondsToRegisterNotification;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Rebuilds the texts, cancels everything and schedules the set.
    void SendLocalNotifications();
    // Cancels the seven ids, then every displayed, scheduled and other notification of the app.
    void ResetLocalNotifications();
    // The seven records with their titles, texts and icons; fire times empty.
    void RefreshNotification();
    void SendNotification() {}

    // The next Saturday 01:00 UTC on or after the local date of `localNow`, taken as UTC seconds; the
    // local calendar date of now plus the days to Saturday.
    static double WeeklyOfferTime(double utcNow);

private:
    void schedule(const Engine::LocalNotification& notification, int id, double fireTime);
};
