#include "services/notifications/NotificationManager.h"

NotificationManager* NotificationManager::instance = nullptr;

void NotificationManager::Awake() {
    instance = this;
}

void NotificationManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
