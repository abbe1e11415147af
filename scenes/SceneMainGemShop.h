#pragma once

namespace Engine {
class Transform;
}
namespace Scenes {
class SceneBindings;
}
class UIGemShop;
class UIGemVault;
class UIIngame;

// The gem shop and gem vault windows of the game scene, and the HUD's way into the gem shop.
namespace Scenes::SceneMainGemShop {

// The gem shop under the windows' node, closed: the tabs "Tab_Gems" and "Tab_Offers" over the pages
// "Page_Gems" and "Page_Offers"; the gem page holds the purchase level, the bundle rows "Bundle_1" to
// "Bundle_5" (named by bundle id, each with its "ButtonBuy"), "GemVaultRow" with "ButtonVault", and
// "ButtonOfferWall"; the offers page holds the offer cards' container and "LimitedOffer".
UIGemShop& gemShop(Engine::Transform& windows);
// The gem vault window, closed: its texts, "ButtonInfo" with its "InfoPanel", and "ButtonBuy".
UIGemVault& gemVault(Engine::Transform& windows);
// Lists both windows' references for the scene's binding check.
void require(SceneBindings& out, const UIGemShop* shop, const UIGemVault* vault);
// The "+" button by the HUD's gem counter, which opens the gem shop on its gems tab.
void gemShopButton(Engine::Transform& topPanel, UIIngame& ui);

}  // namespace Scenes::SceneMainGemShop
