#include "features/offers/OffersManager.h"

OffersManager* OffersManager::instance = nullptr;

void OffersManager::Awake() {
    instance = this;
}

void OffersManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
