#pragma once

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class ISoundManager;

namespace Vellicor::Managers {

// Pauses and resumes the game's sound.
class PauseManager {
public:
    PauseManager();

    static const Vellicor::Bean::BeanTable& beanTable();

private:
    Vellicor::Bean::Inject<ISoundManager> soundManager;
};

}  // namespace Vellicor::Managers
