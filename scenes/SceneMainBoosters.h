#pragma once

namespace Scenes {
class SceneBindings;
}
class UICollections;
class UIPanelBoosters;

// The booster packs tab of the collections window.
namespace Scenes::SceneMainBoosters {

// The panel "PanelBoosters" inside the collections window: "TypeName", "ButtonInfo" with its "InfoPanel",
// the arrows "ButtonPrev" and "ButtonNext" by the pack container "Boosters", "ButtonOpen", the buy
// buttons "BuyButtons/ButtonBuy1" and "BuyButtons/ButtonBuy10", the epic "Lock", "ButtonStorePack", and
// the reveal "Rewards" with "Loot_0" (the skin) to "Loot_4" and "ButtonTake". Also the window's
// encyclopaedia badge "NewEvopedia".
UIPanelBoosters& build(UICollections& collections);
// Lists the panel's references for the scene's binding check.
void require(SceneBindings& out, const UICollections* collections);

}  // namespace Scenes::SceneMainBoosters
