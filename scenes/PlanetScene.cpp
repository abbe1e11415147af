/*
 * Builds the planet scene in code: a camera, one measured ground area, the HUD with its DNA
 * counter and buy buttons, and a controller that ties them together. The area and the HUD come
 * first, because the controller takes refs to both. Creatures are handed over as templates, one
 * per level, each carrying a nested template for its DNA effect. A tap on a buy button passes that
 * button's level to the creature selector. The binding record comes last, since it notes what is
 * bound at that moment.
 */
#include "scenes/PlanetScene.h"

#include <string>

#include "game/planet/CreatureMoverPlanet.h"
#include "game/planet/GameControllerPlanet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneSprite.h"
#include "ui/planet/UICreatureSelector.h"
#include "ui/planet/UICreatureSelectorWidget.h"
#include "ui/planet/UIIngamePlanet.h"

namespace Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using H = HudUi;

constexpr float kCameraHalfHeight = 5.0f;
constexpr Vector2 kPlanetSize{5.0f, 6.0f};
constexpr float kCreatureSize = 1.0f;
// The price table covers levels 1 and 2, so the planet has templates up to level 2 only.
constexpr int kLevels = 3;
// Buttons start at level 1, so level 0 has a template but no button.
constexpr int kBuyButtons = 2;

GameObject& create(const std::string& inName, GameObject* inParent = nullptr) {
    return Engine::Runtime::current().createObject(inName, inParent ? &inParent->transform() : nullptr);
}

Engine::Prefab dnaEffect() {
    return {"FX_Dna", [](GameObject& root) { sprite(root, "fx_alien_dna", "Creatures_Front"); }};
}

// The level is captured by value because the template outlives this call. Level 1 gives the name
// "PlanetCreature_L1", the sprite "creature_1" and a mover with creatureLevel 1.
Engine::Prefab creature(int inLevel) {
    return {"PlanetCreature_L" + std::to_string(inLevel), [inLevel](GameObject& root) {
                sprite(root, "creature_" + std::to_string(inLevel), "Creatures");
                root.AddComponent<Engine::BoxCollider2D>().size = {kCreatureSize, kCreatureSize};
                auto& mover = root.AddComponent<CreatureMoverPlanet>();
                mover.creatureLevel = inLevel;
                mover.dnaPrototype = dnaEffect();
            }};
}

Engine::BoxCollider2D& planet() {
    GameObject& world = create("Planet");
    sprite(create("Ground", &world), "world_bg_0", "Background");
    GameObject& area = create("Area", &world);
    auto& box = area.AddComponent<Engine::BoxCollider2D>();
    box.size = kPlanetSize;
    box.setEnabled(false);  // measures only: taps go to the creatures
    return box;
}

// Appends one widget per button in level order, so selectorWidgets[0] belongs to level 1 and
// selectorWidgets[1] to level 2. The buttons sit at x -200 and 200; with a width of 340 that
// leaves a gap of 60.
void selector(Engine::Transform& inHud, UICreatureSelector& outSelector) {
    for (int i = 0; i < kBuyButtons; ++i) {
        const int level = i + 1;
        Engine::Button& b = H::button(inHud, "Buy_" + std::to_string(level), H::bottom,
                                      {-200.0f + 400.0f * static_cast<float>(i), 120}, "", true, {340, 160});
        auto& t = b.transform();
        // The caption, labels and fill bar are no raycast targets, so a tap on top of them still
        // reaches the button.
        H::caption(t, "Caption", H::top, {0, -30}, {340, 50}, "planet_buy", 30).setRaycastTarget(false);
        H::label(t, "Level", H::centre, {0, -10}, {340, 50}, 36, std::to_string(level))
            .setRaycastTarget(false);
        Engine::Image& fill = H::image(t, "Fill", H::bottom, {0, 20}, {300, 20}, "ui_fill");
        fill.setType(Engine::Image::Type::Filled);
        fill.setRaycastTarget(false);
        auto& widget = b.gameObject().AddComponent<UICreatureSelectorWidget>();
        widget.progressImages = H::refOf(fill);
        Engine::Text& quantity = H::label(t, "Quantity", H::topRight, {-30, -30}, {60, 50}, 30, "0", false);
        quantity.setRaycastTarget(false);
        widget.quantityText = H::refOf(quantity);
        outSelector.selectorWidgets.push_back(H::refOf(widget));
        // Holds a ref and checks it on each click, so a click after the selector is gone does
        // nothing. It passes the level (1 or 2), not the zero-based loop index.
        b.onClick.AddListener([ref = H::refOf(outSelector), level] {
            if (UICreatureSelector* s = ref.get()) s->OnButtonClick(level);
        });
    }
}

UIIngamePlanet& hud() {
    GameObject& canvas = create("PlanetHUD");
    auto& c = canvas.AddComponent<Engine::Canvas>();
    c.setScreenMatch(Engine::Canvas::ScreenMatch::Expand);
    auto& ui = canvas.AddComponent<UIIngamePlanet>();
    auto& t = canvas.transform();
    Engine::Image& panel = H::image(t, "TopPanel", H::top, {0, -110}, {1060, 200}, "ui_panel");
    H::caption(panel.transform(), "Title", H::left, {200, 0}, {360, 80}, "planet_dna", 44);
    H::image(panel.transform(), "DnaIcon", H::centre, {0, 0}, {80, 80}, "fx_alien_dna");
    ui.dnaValueText = H::refOf(H::label(panel.transform(), "Dna", H::right, {-220, 0}, {400, 80}, 56, "0"));
    auto& buy = H::node(t, "Selector", H::bottom, {0, 0}, {1080, 300});
    // The selector must exist before its buttons, whose listeners and widget list refer to it.
    auto& panelSelector = buy.gameObject().AddComponent<UICreatureSelector>();
    selector(buy.transform(), panelSelector);
    return ui;
}

}  // namespace

void buildPlanetScene(Engine::Scene& /*scene*/) {
    GameObject& camera = create("Main Camera");
    camera.transform().setPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Engine::Camera>().orthographicSize = kCameraHalfHeight;
    Engine::BoxCollider2D& area = planet();
    UIIngamePlanet& ui = hud();
    GameObject& controller = create("GameControllerPlanet");
    auto& gc = controller.AddComponent<GameControllerPlanet>();
    gc.worldBounds.push_back(area.ref<Engine::BoxCollider2D>());
    // Starts at 0 so that a template's index equals its level: creaturesPrototype[2] is the level
    // 2 creature.
    for (int level = 0; level < kLevels; ++level)
        gc.creaturesPrototype.push_back(creature(level));
    gc._uiIngame = H::refOf(ui);

    SceneBindings& bindings = SceneBindings::on(controller, ScenePlanetName);
    bindings.require(
        {{"GameControllerPlanet._uiIngame", gc._uiIngame}, {"UIIngamePlanet.dnaValueText", ui.dnaValueText}});
    // Adds one entry for the count and one per template, so with the two references above a full
    // record has six entries.
    bindings.requireEach("GameControllerPlanet.creaturesPrototype", gc.creaturesPrototype,
                         static_cast<std::size_t>(kLevels));
    bindings.report();
}

}  // namespace Scenes
