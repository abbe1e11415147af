/*
 * Turns mail about locations, windows, game modes and the shuttle into track names and hands them
 * to the injected sound manager. The table from beanTable ties the mails to their handlers, and
 * the handlers end in playMusic. switchLocation alone stores state: the last world, which is read
 * again when the shuttle window closes or a mode other than zoo begins, so that the world's own
 * track returns.
 */
#include "game/audio_text/MusicManager.h"

#include <algorithm>

#include "game/audio_text/ISoundManager.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "ui/base/UIBaseWindow.h"

namespace Vellicor::Managers {

using Observer::MailEnum;

namespace {

// The shuttle's construction is complete once every stage has reached its last substage.
bool shuttleCompleted(const ShuttleModel& shuttle) {
    // An empty stage list also counts as completed, since all_of holds for no elements.
    return std::all_of(shuttle.stages.begin(), shuttle.stages.end(), [](const ShuttleStageData& stage) {
        return stage.substageType == ShuttleSubstageEnum::completed;
    });
}

}  // namespace

MusicManager::MusicManager() = default;

const Vellicor::Bean::BeanTable& MusicManager::beanTable() {
    // Built once, on the first call. SWITCH_LOCATION brings its own world, while GC_START is bound
    // to world 0 and so leads to "bgm_1"; the two shuttle mails are bound to fixed tracks in the
    // same way.
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<MusicManager>()
            .inject(&MusicManager::soundManager)
            .handle<&MusicManager::switchLocation>(MailEnum::SWITCH_LOCATION)
            .handle<&MusicManager::switchLocation>(MailEnum::GC_START, 0)
            .handle<&MusicManager::playMusic>(MailEnum::SHUTTLE_CONSTRACTION_COMPLETED,
                                              std::string(NameMusic::SHUTTLE_CONSTRACTION_COMPLETED))
            .handle<&MusicManager::playMusic>(MailEnum::SHUTTLE_FLYING_START,
                                              std::string(NameMusic::SHUTTLE_FLYING_START))
            .handle<&MusicManager::openWindow>(MailEnum::OPEN_WINDOW)
            .handle<&MusicManager::closeWindow>(MailEnum::CLOSE_WINDOW)
            .handle<&MusicManager::switchGameMode>(MailEnum::SWITCH_GAMEMODE);
    return table;
}

void MusicManager::switchLocation(int worldID) {
    playMusic(std::string(NameMusic::PREFIX) + std::to_string(worldID + 1));
    lastWordID = worldID;
}

void MusicManager::playMusic(const std::string& music) {
    if (soundManager) soundManager->PlayMusic(music);
}

void MusicManager::openWindow(UIBaseWindow* windowInstance) {
    if (!isShuttleWindow(windowInstance)) return;
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const ShuttleModel& shuttle = data->shuttle;
    // Flight is tested first: a shuttle in flight whose stages are all completed would pass the
    // second test too and get the ready track.
    if (shuttle.flying.targetTime > 0)
        playMusic(std::string(NameMusic::SHUTTLE_FLYING_START));
    else if (shuttleCompleted(shuttle))
        playMusic(std::string(NameMusic::SHUTTLE_CONSTRACTION_COMPLETED));
    else
        playMusic(std::string(NameMusic::SHUTTLE_CONSTRACT));
}

void MusicManager::closeWindow(UIBaseWindow* windowInstance) {
    // Before any switch the remembered world is 0, so closing the window then plays "bgm_1".
    if (isShuttleWindow(windowInstance)) switchLocation(lastWordID);
}

void MusicManager::switchGameMode(GameMode inGameMode) {
    if (inGameMode == GameMode::zoo)
        playMusic(std::string(NameMusic::ZOO));
    else
        switchLocation(lastWordID);
}

bool MusicManager::isShuttleWindow(const UIBaseWindow* windowInstance) {
    return windowInstance && windowInstance->getName() == shuttleWindow;
}

}  // namespace Vellicor::Managers
