#pragma once

class ComboLine;
class GameController;

namespace Scenes::SceneMainBalance {

// Sets every balance value that the game scene gives the board (and its combo bar).
void apply(GameController& inController, ComboLine& inCombo);

}  // namespace Scenes::SceneMainBalance
