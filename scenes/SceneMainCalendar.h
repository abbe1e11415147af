#pragma once

#include <string>
#include <vector>

#include "platform/core/Prefab.h"

namespace Engine {
class GameObject;
}

namespace Scenes::SceneMainCalendar {

// The ghost templates of a seasonal event, one per world (the board spawns the one of the world on screen).
std::vector<Engine::Prefab> ghosts(const std::string& inSprite);
// The seasonal decorations of the first world; each hides itself when its event is not running.
void decorations(Engine::GameObject& inFirstWorld);

}  // namespace Scenes::SceneMainCalendar
