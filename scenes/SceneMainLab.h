#pragma once

namespace Engine {
class Transform;
}
namespace Scenes {
class SceneBindings;
}
class LabController;
class UIIngame;

namespace Scenes::SceneMainLab {

// Builds the laboratory's windows among the other windows, `inWindows`, and
// the zoo canvas's button of the research window "HUDZoo/ButtonResearch"; binds them to the HUD. Names a
// script finds, under "HUDCommon/Windows/":
// - "UILaboratory": tabs "Tab_Incubators", "Tab_Storage"; "Incubators/Incubator_0" to "Incubator_5";
//   the selected incubator's "Manage" with "Unlock/ButtonUnlock", "Unlock/GemsFrame/ButtonUnlockGems",
//   "Hatch/ButtonBoost", "Hatch/ButtonBoostFree", "Hatch/ButtonHatch", "Idle/ButtonGoToStorage" and
//   "ButtonBack"; "Storage/Row_SWAMP" (and "_DESERT", "_GRASS"), each with "ButtonPut".
// - "UIResearchAlien": tabs "Tab_SWAMP", "Tab_DESERT", "Tab_GRASS"; "Biome/Upgrade/ButtonLevelUp" and
//   "Biome/Upgrade/ButtonLevelUpGems"; the pages "Page_SWAMP" ... with rows "Alien_<type>" (buttons
//   "ButtonBuy", "ButtonBuyGems") and "Lab_<upgrade>" (buttons "ButtonBuy", "ButtonBuyGems").
// - "UIStorageDNA/ButtonGet"; "UIIncubator/Tanks/Tank_1" to "Tank_6".
void build(Engine::Transform& inWindows, Engine::Transform& inZoo, UIIngame& inHud);

// The laboratory's objects in the zoo, placed from the zoo's areas and incubator spot (so after the zoo
// is built): the building that opens the window, the egg of the incubator that finishes first, the
// biomes' level steps and effects, and the camera targets.
void buildZoo(LabController& inLab);

// Lists the windows' and the laboratory's references for the scene's binding check.
void require(SceneBindings& out, const UIIngame& inHud, const LabController* inLab);

}  // namespace Scenes::SceneMainLab
