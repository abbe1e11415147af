#include "services/ads/AdManager.h"

#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoVideo.h"

AdManager* AdManager::instance = nullptr;

void AdManager::Awake() {
    instance = this;
}

void AdManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdManager::ShowRewardedVideo(AdMobType type, const RewardModel& reward) {
    if (const auto data = PersistentDataManager::Instance()) data->Save(false);
    if (instance) instance->rewardModel = reward;
    Engine::Log::info("ShowRewardedVideo {} for reward {}: no video is available", static_cast<int>(type),
                      static_cast<int>(reward.type));
    if (UIIngame* hud = GameController::hud())
        if (UIMessageNoVideo* popup = hud->uiMessageNoVideo.get()) popup->Show();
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
