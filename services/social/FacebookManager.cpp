#include "services/social/FacebookManager.h"

#include "game/framework/KeptSingleton.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

FacebookManager* FacebookManager::instance = nullptr;

void FacebookManager::InitiateFBLogin() {
    Engine::Log::info("FacebookManager: the social network is not connected; no login was started");
}

void FacebookManager::Awake() {
    Vellicor::Managers::KeptSingleton::claim(instance, *this, "More than one FB manager in the scene");
}

void FacebookManager::OnDestroy() {
    Vellicor::Managers::KeptSingleton::release(instance, *this);
}
