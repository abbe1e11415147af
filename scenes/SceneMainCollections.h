#pragma once

namespace Scenes {
class SceneBindings;
}
class UICollections;
class UIEvoPedia;

// The collections window's tabs, its encyclopaedia and trophy panels, and the simple encyclopaedia.
namespace Scenes::SceneMainCollections {

// In the collections window (whose packs panel is already built): the tab buttons "ButtonTabBoosters",
// "ButtonTabEvopedia" (badge "New") and "ButtonTabTrophies" (badge "New") on the bottom row beside
// "ButtonClose"; "PanelEvopedia" with "EraName", "ButtonPrev", "ButtonNext", "Grid/Entry_0" .. "Entry_5",
// "Pages/Page_0" .. "Page_6", "Branches/ButtonBranch_0" .. "_2", "AscendLevel", "ButtonAscend", the
// ascension effect's "FxAscend" and the creature card "Card" (its "ButtonSkinHide", "ButtonSkinShow";
// a click elsewhere on it closes it); "PanelTrophy" with its list "List/Content", one entry per trophy
// named as the trophy ("ERA1" .. "UPGRADE_BIOMES"), each with "ButtonGet".
void build(UICollections& collections);
// The simple encyclopaedia's list "List/Content": one entry per creature of each branch,
// "Creature_<level>" and above level 30 "Creature_<level>_culture" / "_war".
void evoPedia(UIEvoPedia& window);
// Lists both windows' references for the scene's binding check.
void require(SceneBindings& out, const UICollections* collections, const UIEvoPedia* pedia);

}  // namespace Scenes::SceneMainCollections
