#pragma once

namespace Engine {
class Transform;
}
namespace Scenes {
class SceneBindings;
}
class UIBuyEvo;

namespace Scenes::SceneMainShop {

// The creature shop window under `windows` (closed): branch tabs, the scroll view that its rows and
// world headers are built into when it first opens, and the scroll buttons. Every control is named
// for scripts: rows "Row_L<level>" with "ButtonBuy", "ButtonBuyGems" and "ButtonVideo", headers
// "Era_<world>", tabs "Tab_<branch>", "ButtonScrollTop" and "ButtonScrollBottom".
UIBuyEvo& build(Engine::Transform& windows);
// Lists the window's references for the scene's binding check.
void require(SceneBindings& out, const UIBuyEvo* shop);

}  // namespace Scenes::SceneMainShop
