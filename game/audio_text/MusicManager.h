#pragma once

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class ISoundManager;

namespace Vellicor::Managers {

// Picks the music track for the world, window and mode on screen.
class MusicManager {
public:
    MusicManager();

    static const Vellicor::Bean::BeanTable& beanTable();

private:
    Vellicor::Bean::Inject<ISoundManager> soundManager;
};

}  // namespace Vellicor::Managers
