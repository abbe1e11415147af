/*
 * Ends a claim on a static slot: the loser logs its warning and loses its whole game object, the
 * winner's object outlives scene loads.
 */
#include "game/framework/KeptSingleton.h"

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

namespace Vellicor::Managers {

void KeptSingleton::refuse(Engine::Component& inSelf, std::string_view inWarning) {
    Engine::Log::warning("{}", inWarning);
    Engine::Object::Destroy(inSelf.gameObject());
}

void KeptSingleton::keep(Engine::Component& inSelf) {
    Engine::Object::DontDestroyOnLoad(inSelf.gameObject());
}

}  // namespace Vellicor::Managers
