#pragma once

class ComboLine;
class GameController;

namespace Scenes {
class SceneBindings;
}

namespace Scenes::SceneMainBalance {

// Sets every balance value that the game scene gives the board (and its combo bar).
void apply(GameController& inController, ComboLine& inCombo);

// Adds to the scene's binding list that the board (and the combo bar, when there is one) holds every
// value of the table, and that the table has a value for every world where the board asks per world.
void require(SceneBindings& outBindings, const GameController& inController, const ComboLine* inCombo);

// The gems a newly hatched alien pays when its popup closes.
int newAlienGemReward();

}  // namespace Scenes::SceneMainBalance
