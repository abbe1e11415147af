#pragma once

namespace Engine {
class GameObject;
}
class GameController;
class UIIngame;

namespace Scenes {
class SceneBindings;
}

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

// Adds the HUD's binding list to the scene's: the references of the HUD and of its controls and windows.
void require(SceneBindings& outBindings, const UIIngame& inHud);

}  // namespace Scenes::SceneMainHud
