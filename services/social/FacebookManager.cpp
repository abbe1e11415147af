#include "services/social/FacebookManager.h"

#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

FacebookManager* FacebookManager::instance = nullptr;

void FacebookManager::InitiateFBLogin() {
    Engine::Log::info("FacebookManager: the social network is not connected; no login was started");
}

void FacebookManager::Awake() {
    if (instance && instance != this) {
        Engine::Log::warning("More than one FB manager in the scene");
        Engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void FacebookManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
