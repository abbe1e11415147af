#include "scenes/SceneMainCombo.h"

#include "game/board/ComboLine.h"
#include "scenes/HudUi.h"
#include "ui/hud/UIIngame.h"

namespace Scenes::SceneMainCombo {

ComboLine& build(Engine::Transform& inHud, UIIngame& inUi) {
    auto& root = HudUi::node(inHud, "Combo", HudUi::top, {0.0f, -450.0f}, {500.0f, 50.0f});
    ComboLine& combo = root.gameObject().AddComponent<ComboLine>();
    inUi.uiCombo = combo.ref<ComboLine>();
    return combo;
}

}  // namespace Scenes::SceneMainCombo
