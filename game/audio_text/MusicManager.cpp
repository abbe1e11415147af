#include "game/audio_text/MusicManager.h"

#include "game/audio_text/ISoundManager.h"

namespace Vellicor::Managers {

MusicManager::MusicManager() = default;

const Vellicor::Bean::BeanTable& MusicManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<MusicManager>().inject(&MusicManager::soundManager);
    return table;
}

}  // namespace Vellicor::Managers
