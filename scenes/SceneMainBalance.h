#pragma once

class AdManager;
class ComboLine;
class GameController;
class UIBoosts;
class UILaboratory;
class UIMergerSpeedup;
class UIPanelBoosters;
class UIPig;
class UIShuttle;
class UIVideoOffer;
class UIX2Window;

namespace Scenes {
class SceneBindings;
}

namespace Scenes::SceneMainBalance {

// Sets every balance value that the game scene gives the board (and its combo bar).
void apply(GameController& inController, ComboLine& inCombo);

// Sets the shuttle window's warp prices and labels.
void apply(UIShuttle& inShuttle);

// Adds to the scene's binding list that the board (and the combo bar, when there is one) holds every
// value of the table, and that the table has a value for every world where the board asks per world.
void require(SceneBindings& outBindings, const GameController& inController, const ComboLine* inCombo);

// Sets the booster pack panel's prices in gems.
void applyBoosterPrices(UIPanelBoosters& inPanel);

// The gems a newly hatched alien pays when its popup closes.
int newAlienGemReward();

// Sets the boost windows' prices in gems and the video time warp's minutes.
void applyBoostPrices(UIBoosts& inBoosts, UIX2Window& inX2, UIMergerSpeedup& inMerger);

// Sets the piggy bank's gem price and the video offer's gem range.
void applyRewardValues(UIPig& inPig, UIVideoOffer& inVideoOffer);

// Sets the laboratory window's price of finishing an incubation at once.
void apply(UILaboratory& inLaboratory);

// Sets the ads front's free rewards per run and its global cooldown.
void apply(AdManager& inAds);

}  // namespace Scenes::SceneMainBalance
