#include "game/audio_text/PauseManager.h"

#include "game/audio_text/ISoundManager.h"

namespace Vellicor::Managers {

PauseManager::PauseManager() = default;

const Vellicor::Bean::BeanTable& PauseManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<PauseManager>().inject(&PauseManager::soundManager);
    return table;
}

}  // namespace Vellicor::Managers
