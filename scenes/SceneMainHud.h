#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
class GameController;
class UIIngame;

namespace Scenes::SceneMainHud {

// What the HUD builder made besides the HUD itself, for the board controller's fields.
struct Canvases {
    Engine::GameObject* main = nullptr;
    Engine::GameObject* zoo = nullptr;
    Engine::GameObject* common = nullptr;
};

// Builds the game scene's canvases, the HUD with its counters, buttons, badges, effects and windows,
// and binds the buttons to the board controller (which need not be built yet: buttons reach it through
// GameController::instance when pressed).
UIIngame& build(Canvases& outCanvases);

// The names of the HUD references that are not bound, empty when all are.
std::vector<std::string> missingReferences(const UIIngame& inHud);

}  // namespace Scenes::SceneMainHud
