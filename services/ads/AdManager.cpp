#include "services/ads/AdManager.h"

#include "platform/log/Log.h"

AdManager* AdManager::instance = nullptr;

void AdManager::Awake() {
    instance = this;
}

void AdManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdManager::showOfferwall(OfferWallEnum placement) {
    Engine::Log::info("showOfferwall {}: no offerwall is connected", placementName(placement));
}

std::string_view AdManager::placementName(OfferWallEnum placement) {
    switch (placement) {
        case OfferWallEnum::DefaultOfferWall:
            return "DefaultOfferWall";
    }
    return "DefaultOfferWall";
}
