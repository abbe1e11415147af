#pragma once

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class ISoundManager;

namespace Vellicor::Managers {

// Freezes game time and silences the game while an advertisement plays. Without an injected sound
// manager only the time is frozen.
class PauseManager {
public:
    PauseManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    // Pausing stops the effects and turns the music down to 0, remembering its volume; resuming puts
    // the time and that volume back. Asking for the state already in place changes nothing.
    void setPause(bool inIsPause);

    bool IsPaused() const { return isPaused; }
    float LastMusicVolume() const { return lastMusicVolume; }

private:
    float lastMusicVolume = 0.0f;
    bool isPaused = false;
    Vellicor::Bean::Inject<ISoundManager> soundManager;
};

}  // namespace Vellicor::Managers
