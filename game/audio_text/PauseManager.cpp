/*
 * Sets the engine's time scale to 0 or 1 and moves the music volume between the sound manager and
 * lastMusicVolume, so a pause and the resume after it belong together.
 */
#include "game/audio_text/PauseManager.h"

#include "game/audio_text/ISoundManager.h"
#include "platform/core/Time.h"

namespace Vellicor::Managers {

PauseManager::PauseManager() = default;

const Vellicor::Bean::BeanTable& PauseManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<PauseManager>().inject(&PauseManager::soundManager);
    return table;
}

void PauseManager::setPause(bool inIsPause) {
    // A second pause in a row would otherwise store the already lowered volume, 0, and the resume
    // would bring back silence.
    if (inIsPause == isPaused) return;
    if (inIsPause) {
        Engine::Time::setTimeScale(0.0f);
        if (soundManager) {
            soundManager->StopAll();
            lastMusicVolume = soundManager->GetMusicVolume();
            soundManager->SetMusicVolume(0.0f);
        }
    } else {
        Engine::Time::setTimeScale(1.0f);
        if (soundManager) soundManager->SetMusicVolume(lastMusicVolume);
    }
    isPaused = inIsPause;
}

}  // namespace Vellicor::Managers
