#pragma once

#include "platform/core/Component.h"

// Schedules the local notifications of the game.
class NotificationManager : public Engine::Component {
public:
    // The one that runs, or null.
    static NotificationManager* instance;

    void Awake() override;
    void OnDestroy() override;

    // Cancels every scheduled notification and schedules the current ones.
    void ResetLocalNotifications() {}
};
