// The tap combo bar of the HUD:
//   HUD/Combo                         the bar's component (always active: it drains the bar)
//   HUD/Combo/Panel                   shown while the bar holds taps
//   HUD/Combo/Panel/Prompt, Caption   the tap prompt and its caption, hidden while the bar cools down
//   HUD/Combo/Panel/Complete, Value   the combo-complete text and the x2 reward text
//   HUD/Combo/Panel/Bar/Fill          the fill; HUD/Combo/Panel/Progress its "taps/needed" text
//   HUD/Combo/Panel/X2Position        where the x2 effect starts its flight
#include "scenes/SceneMainCombo.h"

#include <vector>

#include "game/board/ComboLine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "ui/hud/UIIngame.h"

namespace Scenes::SceneMainCombo {
namespace {

using Engine::Vector2;
using H = HudUi;

constexpr Vector2 kPanelSize{560.0f, 150.0f};
constexpr float kShowSeconds = 0.4f;
constexpr float kTextShowSeconds = 1.2f;

Engine::Animator& animator(Engine::GameObject& inObject, const std::string& inPrefix) {
    return inObject.AddComponent<Engine::Animator>(std::vector<Engine::AnimatorState>{
        {inPrefix + "_Idle", 1.0f, true, ""},
        {inPrefix + "_Show", kTextShowSeconds, false, inPrefix + "_Idle"}});
}

}  // namespace

ComboLine& build(Engine::Transform& inHud, UIIngame& inUi) {
    auto& root = H::node(inHud, "Combo", H::top, {0.0f, -600.0f}, kPanelSize);
    ComboLine& combo = root.gameObject().AddComponent<ComboLine>();
    auto& panel = H::node(root.transform(), "Panel", H::centre, {0.0f, 0.0f}, kPanelSize, false);
    combo.comboPanel = panel.gameObject().ref();
    combo.comboPanelAnimator = panel.gameObject()
                                   .AddComponent<Engine::Animator>(std::vector<Engine::AnimatorState>{
                                       {"ComboPanel_Show", kShowSeconds, false, ""}})
                                   .ref<Engine::Animator>();
    auto& t = panel.transform();
    H::image(t, "Background", H::centre, {0.0f, 0.0f}, kPanelSize, "ui_panel").setRaycastTarget(false);
    combo.comboText = H::label(t, "Prompt", H::top, {0.0f, -28.0f}, {540.0f, 46.0f}, 36).ref<Engine::Text>();
    combo.comboCaptionText =
        H::objectOf(H::caption(t, "Caption", H::top, {0.0f, -70.0f}, {540.0f, 36.0f}, "ui_title_x2", 28));
    Engine::Text& complete =
        H::caption(t, "Complete", H::top, {0.0f, -28.0f}, {540.0f, 46.0f}, "ui_tapcombo_complete", 40, false);
    combo.comboComplete = H::objectOf(complete);
    combo.comboCompleteAnimator =
        animator(complete.gameObject(), "TextComboComplete").ref<Engine::Animator>();
    Engine::Text& value = H::label(t, "Value", H::top, {0.0f, -70.0f}, {540.0f, 36.0f}, 28, "", false);
    combo.comboValue = H::objectOf(value);
    combo.comboValueText = value.ref<Engine::Text>();
    combo.comboValueAnimator = animator(value.gameObject(), "TextComboValue").ref<Engine::Animator>();
    combo.progressImage = H::bar(t, "Bar", H::bottom, {0.0f, 28.0f}, {520.0f, 36.0f}).ref<Engine::Image>();
    combo.comboProgressText =
        H::label(t, "Progress", H::bottom, {0.0f, 28.0f}, {520.0f, 36.0f}, 26, "0/10").ref<Engine::Text>();
    combo.x2_position =
        H::node(t, "X2Position", H::right, {-30.0f, -30.0f}, {10.0f, 10.0f}).gameObject().ref();
    inUi.uiCombo = combo.ref<ComboLine>();
    return combo;
}

}  // namespace Scenes::SceneMainCombo
