#include "services/ads/AdManager.h"

AdManager* AdManager::instance = nullptr;

void AdManager::Awake() {
    instance = this;
}

void AdManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
