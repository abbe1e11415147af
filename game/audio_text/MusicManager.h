#pragma once

#include <string>
#include <string_view>

#include "game/board/GameMode.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

class ISoundManager;
class UIBaseWindow;

namespace Vellicor::Managers {

// Picks the music track for the world, window and mode on screen. Does nothing while no sound manager
// is injected.
class MusicManager {
public:
    // The track names.
    class NameMusic {
    public:
        static constexpr std::string_view PREFIX = "bgm_";
        static constexpr std::string_view SHUTTLE_CONSTRACTION_COMPLETED = "bgm_shuttle_ready";
        static constexpr std::string_view SHUTTLE_FLYING_START = "bgm_8";
        static constexpr std::string_view SHUTTLE_CONSTRACT = "bgm_shuttle_construct";
        static constexpr std::string_view ZOO = "bgm_9";
    };
    // The window whose music differs: the shuttle window, known by its class name.
    static constexpr std::string_view shuttleWindow = "UIShuttle";

    MusicManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    // Worlds 0 to 6 play "bgm_1" to "bgm_7"; the world is remembered for the return from a window or mode.
    void switchLocation(int worldID);
    void playMusic(const std::string& music);
    // The shuttle window's music follows the shuttle: in flight, built, or under construction.
    void openWindow(UIBaseWindow* windowInstance);
    void closeWindow(UIBaseWindow* windowInstance);
    void switchGameMode(GameMode inGameMode);

    int LastWordID() const { return lastWordID; }

private:
    static bool isShuttleWindow(const UIBaseWindow* windowInstance);

    int lastWordID = 0;
    Vellicor::Bean::Inject<ISoundManager> soundManager;
};

}  // namespace Vellicor::Managers
