/*
 * Assembles the zoo's side of the main scene: a table of alien templates, a world of biome grounds
 * and measuring boxes, and the two buttons that switch between board and zoo. The content table
 * "zoo" drives the templates, each row giving a type its name, its biome and one prefab per level.
 * build fills that table before binding it to the game controller, then binds the world's boxes,
 * positions and container to the laboratory controller. require lists these bindings for the scene
 * check, where a content table that failed to load shows up as an empty prototype list.
 */
#include "scenes/SceneMainZoo.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "features/laboratory/LabController.h"
#include "features/zoo/ZooCreaturePrototype.h"
#include "features/zoo/ZooGeometry.h"
#include "features/zoo/ZooMover.h"
#include "game/board/GameController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/io/TextAssets.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneSprite.h"
#include "ui/hud/UIIngame.h"

namespace Scenes::SceneMainZoo {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using H = HudUi;

using G = ZooGeometry;

constexpr Vector2 kIncubatorPos{G::X, G::INCUBATOR_Y};
constexpr Vector2 kSpawnPoint{G::X, G::SPAWN_Y};
// The camera pans up and down between the ends of its travel.
constexpr Vector2 kCameraBoundsCentre{G::X, (G::CAMERA_TOP + G::CAMERA_BOTTOM) / 2.0f};
// Zero width leaves the camera no sideways travel; only the height gives it room to pan.
constexpr Vector2 kCameraBoundsSize{0.0f, G::CAMERA_TOP - G::CAMERA_BOTTOM};
constexpr Vector2 kAreaSize{G::AREA_WIDTH, G::AREA_HEIGHT};
// Sizes the names and biomes lists that fillTable indexes by type value, so valid values run from
// 0 to 8. A further alien type needs this raised first.
constexpr int kAlienTypes = 9;
// The DNA an alien pays pops from its head, rises and fades well before the next payment.
constexpr float kPickupSeconds = 0.8f;
// Both offsets count upwards from the alien's position: the pickup starts 0.35 above it and ends
// at 0.35 + 0.8 = 1.15.
constexpr float kPickupStart = 0.35f;
constexpr float kPickupRise = 0.8f;

struct BiomeSpot {
    const char* name;
    const char* ground;
};
// By BiomeEnum, standing at ZooGeometry::BIOME_Y.
constexpr std::array<BiomeSpot, 3> kBiomes = {
    {{"Swamp", "zoo_ground_swamp"}, {"Desert", "zoo_ground_desert"}, {"Grass", "zoo_ground_grass"}}};
// buildWorld uses one index for both arrays, so a biome added to one must be added to the other.
static_assert(kBiomes.size() == G::BIOME_Y.size());

GameObject& create(const std::string& inName, GameObject* inParent = nullptr) {
    return Engine::Runtime::current().createObject(inName, inParent ? &inParent->transform() : nullptr);
}

GameObject& child(GameObject& inParent, const std::string& inName, bool inActive) {
    GameObject& c = create(inName, &inParent);
    c.SetActive(inActive);
    return c;
}

// The picture of an alien type at a level: one shape per type, one colour and size per level.
std::string alienSprite(ZooCreatureEnum inType, int inLevel) {
    // The level comes first and the type number is one above the enum value: type value 0 at level
    // 2 gives "zoo_l2_1".
    return "zoo_l" + std::to_string(inLevel) + "_" + std::to_string(static_cast<int>(inType) + 1);
}

// The template of the DNA pickup: one sprite and a tween that lifts and fades it, then deactivates
// the object rather than destroying it.
Engine::Prefab dnaEffect() {
    return {"FX_AlienDna", [](GameObject& root) {
                Engine::SpriteRenderer& look = sprite(root, "fx_alien_dna", "Effects", 0);
                // Both tween callbacks need the start position, one to record it and one to add
                // the rise to it. The shared pointer keeps it alive after this builder has
                // returned.
                auto from = std::make_shared<Engine::Vector3>();
                // Started on the next frame, once the pickup stands at its alien.
                Engine::Runtime::current()
                    .system<Engine::Tweens>()
                    .add(
                        look, kPickupSeconds, [&look, from] { *from = look.transform().position(); },
                        [&look, from](float p) {
                            look.transform().setPosition(
                                *from + Engine::Vector3{0.0f, kPickupStart + kPickupRise * p, 0.0f});
                            // The cube keeps the picture nearly opaque for most of the progress
                            // and drops it at the end: p = 0.5 gives 0.875, p = 0.9 about 0.27, p
                            // = 1 gives 0.
                            look.color.a = 1.0f - p * p * p;
                        })
                    .SetEase(Engine::Ease::OutCubic)
                    .OnComplete([&root] { root.SetActive(false); });
            }};
}

// The template of one alien type at one level. Type and level decide only the picture; collider,
// animator states, child objects and mover are set up alike for every alien.
Engine::Prefab alien(ZooCreatureEnum inType, int inLevel) {
    const std::string look = alienSprite(inType, inLevel);
    // The sprite name is captured by value because the builder runs after this function's local is
    // gone.
    return {"Alien", [look](GameObject& root) {
                sprite(root, look, "Creatures", 0);
                root.AddComponent<Engine::BoxCollider2D>().size = {G::ALIEN_SIZE, G::ALIEN_SIZE};
                // The appear and click states name Body_Idle as their successor, so a new one-shot
                // state needs a successor too or the body has no way back to idling.
                auto& body = root.AddComponent<Engine::Animator>(
                    std::vector<Engine::AnimatorState>{{"Body_Idle", 1.0f, true, ""},
                                                       {"Body_Appear", 0.4f, false, "Body_Idle"},
                                                       {"Body_Click", 0.3f, false, "Body_Idle"}});
                // The orders -2 and -1 put the move effect and the shadow behind the body, which
                // draws at 0. The effect starts hidden, the shadow visible.
                GameObject& moveFX = child(root, "MoveFX", false);
                sprite(moveFX, "fx_move", "Creatures", -2);
                moveFX.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
                GameObject& shadow = child(root, "Shadow", true);
                sprite(shadow, "fx_shadow", "Creatures", -1);
                shadow.transform().setLocalPosition({0.0f, -0.55f, 0.0f});
                auto& mover = root.AddComponent<ZooMover>();
                mover.bodyAnimator = body.ref<Engine::Animator>();
                mover.moveFX = moveFX.ref();
                mover.parts = {shadow.ref()};
                mover.alienDnaPrototype = dnaEffect();
            }};
}

// The zoo table from the content table "zoo": names and biomes by type, a template per level.
void fillTable(ZooCreaturePrototype& outTable) {
    // Filled before the load, so both lists have an entry for each type even when the content
    // table is missing or skips a type: an empty name and the grass biome.
    outTable.names.assign(kAlienTypes, std::string());
    outTable.biomes.assign(kAlienTypes, BiomeEnum::GRASS);
    const auto text = Engine::Runtime::current().assets().load("zoo");
    if (!text) {
        Engine::Log::error("Zoo table \"zoo\" not found; the zoo has no aliens");
        return;
    }
    for (const ZooCreaturePrototype::TableRow& row : ZooCreaturePrototype::parseTable(*text)) {
        const auto t = static_cast<std::size_t>(row.type);
        outTable.names[t] = row.name;
        outTable.biomes[t] = row.biome;
        // Levels count from 1: a row with 3 levels adds templates for levels 1, 2 and 3, and a row
        // with 0 levels adds none, though its name and biome are still set.
        for (int level = 1; level <= row.levels; ++level)
            outTable.prototypes.push_back(
                {row.type, level, alien(row.type, level), alienSprite(row.type, level)});
    }
}

// A box that marks out a region around the parent's position, for code that reads its bounds.
Engine::BoxCollider2D& area(GameObject& inParent, const std::string& inName, Vector2 inSize) {
    GameObject& object = create(inName, &inParent);
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    box.size = inSize;
    // It only measures; a tap is meant for the aliens.
    box.setEnabled(false);
    return box;
}

void buildWorld(LabController& lab) {
    GameObject& world = create("ZooWorld");
    world.transform().setPosition({G::X, 0.0f, 0.0f});
    // The paths between the biomes, as far as the camera ever looks (the sprite table sizes it so).
    GameObject& backdrop = create("Backdrop", &world);
    backdrop.transform().setLocalPosition({0.0f, kCameraBoundsCentre.y, 0.0f});
    sprite(backdrop, "zoo_backdrop", "Background", -1);
    for (std::size_t b = 0; b < kBiomes.size(); ++b) {
        const BiomeSpot& spot = kBiomes[b];
        GameObject& biome = create(spot.name, &world);
        // ZooWorld stands at height 0, so these local heights equal world heights, and the local x
        // of 0 lands on the zoo's column.
        biome.transform().setLocalPosition({0.0f, G::BIOME_Y[b], 0.0f});
        GameObject& ground = create("Ground", &biome);
        sprite(ground, spot.ground, "Background", 0);
        // Pushed in kBiomes order, so the index in zooBounds is the biome's enum value.
        lab.zooBounds.push_back(area(biome, "Area", kAreaSize).ref<Engine::BoxCollider2D>());
    }
    GameObject& incubators = create("Incubators", &world);
    incubators.transform().setLocalPosition({0.0f, kIncubatorPos.y, 0.0f});
    sprite(incubators, "zoo_incubators", "Background", 1);
    GameObject& bounds = create("CameraBounds", &world);
    bounds.transform().setPosition({kCameraBoundsCentre.x, kCameraBoundsCentre.y, 0.0f});
    lab.zooCameraBounds = area(bounds, "Area", kCameraBoundsSize).ref<Engine::BoxCollider2D>();
    lab.incubatorPos = kIncubatorPos;
    lab.spawnPoint = kSpawnPoint;
    // Created at the root, not under ZooWorld, so the aliens' container does not inherit the
    // world's sideways offset.
    lab.creatureContainer = create("Zoo").ref();
}

void buildHud(UIIngame& hud, Engine::Transform& zooCanvas) {
    // The controller is looked up at each click instead of being captured, so a click without a
    // live controller does nothing.
    H::button(zooCanvas, "ButtonBoard", H::bottom, {G::buttonX(1), G::BUTTON_Y}, "ui_zoo_to_board")
        .onClick.AddListener([] {
            if (GameController* gc = GameController::instance) gc->SwitchFromZoo();
        });
    // The HUD's button already exists and only gains a listener here; if the reference is empty or
    // its object has no Button, the step is skipped.
    if (Engine::GameObject* zoo = hud.zooButton.get())
        if (Engine::Button* button = zoo->GetComponent<Engine::Button>())
            button->onClick.AddListener([] {
                if (GameController* gc = GameController::instance) gc->SwitchToZoo();
            });
}

}  // namespace

// zooBounds must be emptied before buildWorld, which appends to it; leftover entries would shift
// the biome indices and break the count that require expects.
void build(GameController& gc, LabController& lab, UIIngame& hud, Engine::Transform& zooCanvas) {
    GameObject& tableObject = create("ZooTable");
    ZooCreaturePrototype& table = tableObject.AddComponent<ZooCreaturePrototype>();
    fillTable(table);
    gc.zooPrototypes = table.ref<ZooCreaturePrototype>();
    lab.zooBounds.clear();
    buildWorld(lab);
    buildHud(hud, zooCanvas);
}

void require(SceneBindings& outBindings, const GameController& gc, const LabController& lab) {
    outBindings.require({{"GameController.zooPrototypes", gc.zooPrototypes},
                         {"LabController.zooCameraBounds", lab.zooCameraBounds},
                         {"LabController.creatureContainer", lab.creatureContainer}});
    // One area per biome is expected, so the list's length is checked along with its references.
    outBindings.requireEach("LabController.zooBounds", lab.zooBounds, kBiomes.size());
    const ZooCreaturePrototype* table = gc.zooPrototypes.get();
    outBindings.require("ZooCreaturePrototype.prototypes", table && !table->prototypes.empty());
}

}  // namespace Scenes::SceneMainZoo
