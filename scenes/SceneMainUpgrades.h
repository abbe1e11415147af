#pragma once

namespace Engine {
class Transform;
}
namespace Scenes {
class SceneBindings;
}
class UIUpgrade;
class UIMessageUpgradeInfo;

namespace Scenes::SceneMainUpgrades {

// Builds the upgrades window under `inWindows`: its two tabs ("Tab_Common", "Tab_Epic") and the 21 rows,
// each named as its class with its buy button "ButtonBuy".
UIUpgrade& build(Engine::Transform& inWindows);

// Lists the window's and its info popup's references for the scene's binding check.
void require(SceneBindings& out, const UIUpgrade* window, const UIMessageUpgradeInfo* info);

// Builds the popup that the rows' info buttons open.
UIMessageUpgradeInfo& infoPopup(Engine::Transform& inWindows);

}  // namespace Scenes::SceneMainUpgrades
