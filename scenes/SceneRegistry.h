#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Scenes {

// The scene the game starts in.
inline constexpr const char* FirstScene = "SceneSplash";

// Registers the builders of every scene of the game.
void registerAll(Engine::Runtime& runtime);

}  // namespace Scenes
