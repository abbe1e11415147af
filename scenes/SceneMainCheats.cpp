/*
 * Adds the testers' tools to a HUD that is already built and wires them to the game. The cheat
 * panel is filled first, and wiring its console button also creates the console, so without the
 * HUD's cheat group neither appears. Cheat clicks call GameController member functions taken from
 * a table, while the console line carries a CheatController that is handed the output text below
 * it. One more button, in the settings window, asks GameController to open the panel. The binding
 * check later finds the console again by its name.
 */
#include "scenes/SceneMainCheats.h"

#include <array>
#include <cstddef>
#include <string>

#include "devtools/CheatController.h"
#include "devtools/CheatUtil.h"
#include "game/board/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "ui/hud/UIIngame.h"
#include "ui/settings/UISettings.h"

namespace Scenes::SceneMainCheats {
namespace {

using Cheats::CheatController;

using Engine::Vector2;
using H = HudUi;

// The cheat buttons of the HUD's group, in the order they are laid out (two columns).
struct CheatButton {
    const char* name;
    const char* key;
    void (GameController::*action)();
};
// The order here is the order on screen, and entry 0 lands in slot 1 because slot 0 belongs to the
// console button. Adding an entry means raising the 11; the panel's height then follows from
// size().
constexpr std::array<CheatButton, 11> kButtons{{
    {"ButtonSomeMoney", "cheat_some_money", &GameController::CheatSomeMoney},
    {"ButtonAlienDNA", "cheat_alien_dna", &GameController::CheatAlienDNA},
    {"ButtonDaily", "cheat_daily", &GameController::CheatDaily},
    {"ButtonOffers", "cheat_offers", &GameController::CheatOffers},
    {"ButtonShuttleBuild", "cheat_shuttle_build", &GameController::CheatShuttleBuild},
    {"ButtonShuttleFuel", "cheat_shuttle_fuel", &GameController::CheatShuttleFuel},
    {"ButtonRateUs", "cheat_rate_us", &GameController::CheatRateUs},
    {"ButtonDisconnectFB", "cheat_disconnect_fb", &GameController::CheatDisconnectFB},
    {"ButtonCheckQELT", "cheat_check_sdk", &GameController::CheatCheckQELT},
    {"ButtonTestAppsflyer", "cheat_test_attribution", &GameController::TestAppsflyer},
    {"ButtonSoftReset", "cheat_soft_reset", &GameController::SoftReset},
}};

constexpr Vector2 kButton{250.0f, 90.0f};
constexpr float kRowStep = 100.0f;
constexpr int kColumns = 2;
// A gap of 10 follows each column and another 10 stands at the left edge: 2 * 260 + 10 = 530.
constexpr float kPanelWidth = kColumns * (kButton.x + 10.0f) + 10.0f;

// Gives the centre of a slot from the panel's top left corner, with y negative downwards. Slots
// fill a row before going down: slot 3 is column 1, row 1, so x is 10 + 125 + 260 = 395 and y is
// -10 - 45 - 100 = -155.
Vector2 cell(int inIndex) {
    const int column = inIndex % kColumns;
    const int row = inIndex / kColumns;
    return {10.0f + kButton.x / 2 + static_cast<float>(column) * (kButton.x + 10.0f),
            -10.0f - kButton.y / 2 - static_cast<float>(row) * kRowStep};
}

Engine::Button& cheatButton(Engine::Transform& inPanel, int inIndex, const char* inName, const char* inKey) {
    return H::button(inPanel, inName, H::topLeft, cell(inIndex), inKey, true, kButton);
}

// Declared ahead of its body because cheatButtons() creates the console while wiring the button
// that toggles it.
CheatController& console(Engine::Transform& inHud);

void cheatButtons(Engine::Transform& inHud, UIIngame& inUi) {
    Engine::GameObject* group = inUi.cheatButtons.get();
    if (!group) return;
    // Slots for every button plus the console's, the coins' and the close button, below the console.
    constexpr int kSlots = static_cast<int>(kButtons.size()) + 3;
    // Rounds up to whole rows: 11 + 3 = 14 slots make 7 rows and a height of 720. One more button
    // would start an eighth row.
    const float height = 20.0f + kRowStep * static_cast<float>((kSlots + kColumns - 1) / kColumns);
    if (auto* rect = group->GetComponent<Engine::RectTransform>()) {
        rect->setPivot(H::topLeft);
        rect->setAnchoredPosition({150.0f, -820.0f});
        rect->setSizeDelta({kPanelWidth, height});
    }
    Engine::Image& back = group->AddComponent<Engine::Image>();
    back.setSprite("ui_panel");
    auto& panel = group->transform();
    int slot = 0;
    Engine::Button& open = cheatButton(panel, slot++, "ButtonConsole", "cheat_console");
    // The capture is evaluated once, when the listener is made, so the console is built here and
    // not on a click.
    open.onClick.AddListener([ref = console(inHud).gameObject().ref()] {
        if (Engine::GameObject* c = ref.get()) c->SetActive(!c->activeSelf());
    });
    // The controller is looked up on each click, so the panel can be built before one exists;
    // without one the click does nothing.
    for (const CheatButton& b : kButtons)
        cheatButton(panel, slot++, b.name, b.key).onClick.AddListener([action = b.action] {
            if (GameController* gc = GameController::instance) (gc->*action)();
        });
    Engine::Button& coins = cheatButton(panel, slot++, "ButtonLaunchFx", "cheat_coins");
    CheatUtil& util = coins.gameObject().AddComponent<CheatUtil>();
    util.buttonFx = coins.gameObject().ref();
    H::onClick(coins, util, &CheatUtil::LaunchFx);
    cheatButton(panel, slot++, "ButtonClose", "ui_btn_close").onClick.AddListener([ref = inUi.cheatButtons] {
        if (Engine::GameObject* g = ref.get()) g->SetActive(false);
    });
}

CheatController& console(Engine::Transform& inHud) {
    // Created inactive, so the console stays hidden until ButtonConsole toggles it.
    Engine::Image& line = H::image(inHud, "Console", H::top, {0, -330}, {1000, 90}, "ui_panel", false);
    auto& field = line.gameObject().AddComponent<Engine::InputField>();
    Engine::Text& input = H::label(line.transform(), "Input", H::centre, {-60, 0}, {840, 80}, 36);
    input.setAlignment(Engine::TextAnchor::MiddleLeft);
    input.setRaycastTarget(false);
    field.setTextComponent(input.ref<Engine::Text>());
    // Shares the input text's place and size, so the hint stands where the typed text will appear.
    Engine::Text& hint =
        H::caption(line.transform(), "Placeholder", H::centre, {-60, 0}, {840, 80}, "cheat_console_hint", 32);
    hint.setAlignment(Engine::TextAnchor::MiddleLeft);
    hint.setRaycastTarget(false);
    field.setPlaceholder(hint.ref<Engine::Graphic>());
    Engine::Button& close =
        H::button(line.transform(), "ButtonClose", H::right, {-60, 0}, "", true, {100, 80});
    // Hides the line together with the output, which is its child. Nothing is destroyed, so
    // ButtonConsole can show it again.
    close.onClick.AddListener([ref = line.gameObject().ref()] {
        if (Engine::GameObject* g = ref.get()) g->SetActive(false);
    });
    H::label(close.transform(), "X", H::centre, {0, 0}, {100, 80}, 40, "X").setRaycastTarget(false);

    Engine::Image& output =
        H::image(line.transform(), "Output", H::bottom, {0, -260}, {1000, 420}, "ui_panel");
    output.setRaycastTarget(false);
    Engine::Text& text = H::label(output.transform(), "Text", H::centre, {0, 0}, {960, 400}, 30);
    text.setAlignment(Engine::TextAnchor::UpperLeft);
    text.setRaycastTarget(false);

    CheatController& controller = line.gameObject().AddComponent<CheatController>();
    controller.outputText = text.ref<Engine::Text>();
    return controller;
}

// The settings window's testers' panel gets the way to the cheat buttons.
void settingsButton(UIIngame& inUi) {
    UISettings* settings = inUi.uiSettings.get();
    // The settings window or its testers' panel may be absent; then only this button is left out.
    Engine::GameObject* panel = settings ? settings->cheatPanel.get() : nullptr;
    if (!panel) return;
    H::button(panel->transform(), "ButtonCheats", H::centre, {-380, -90}, "cheat_panel", true, {220, 80})
        .onClick.AddListener([] {
            if (GameController* gc = GameController::instance) gc->CheatPanelActivate();
        });
}

}  // namespace

void build(Engine::Transform& inHud, UIIngame& inUi) {
    cheatButtons(inHud, inUi);
    settingsButton(inUi);
}

void require(SceneBindings& out, const UIIngame& inUi) {
    // This name must stay the same as the one console() gives the line.
    const Engine::Transform* line = inUi.transform().Find("Console");
    const CheatController* c = line ? line->gameObject().GetComponent<CheatController>() : nullptr;
    out.require("CheatController", c != nullptr);
    // With no controller there is no outputText to read, so only the missing component is
    // reported.
    if (c) out.require({{"CheatController.outputText", c->outputText}});
}

}  // namespace Scenes::SceneMainCheats
