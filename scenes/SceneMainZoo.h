#pragma once

namespace Engine {
class Transform;
}
class GameController;
class LabController;
class UIIngame;

namespace Scenes {
class SceneBindings;
}

namespace Scenes::SceneMainZoo {

// Builds the zoo beside the board: the three biome grounds with their areas, the incubators' spot, the
// container of the living aliens ("Zoo"), the zoo table with a template per alien type and level, and
// the zoo canvas's way back to the board. Binds the board controller's and the laboratory's zoo fields
// and the HUD's zoo button.
void build(GameController& gc, LabController& lab, UIIngame& hud, Engine::Transform& zooCanvas);

// The zoo's binding list.
void require(SceneBindings& outBindings, const GameController& gc, const LabController& lab);

}  // namespace Scenes::SceneMainZoo
