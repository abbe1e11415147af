// The game scene "SceneMain": the merge board, its seven world areas, the board controller with its
// templates and balance values, the HUD and its windows.
//
// Object names (scripts and tests find and drag board objects by them):
//   Main Camera                                   the camera; it shows one whole world area at a time
//   Board/science/World_<w>                       worlds 0 to 4, stacked (y = BoardGeometry::WORLD_HEIGHT w)
//   Board/Branched                                the branch container of worlds 5 and 6 (slides sideways)
//   Board/Branched/<branch>/World_<w>             worlds 5 and 6 of "science", "culture" (x +15), "war" (x
//   -15)
//   .../World_<w>/Area                            the world's wander area (a box, no pointer input)
//   Board/science/World_0/FirstEggArea            where the first eggs and creatures stay in the tutorial
//   .../World_<w>/Egg_s<slot>                     an egg in a slot of the world's row
//   .../World_<w>/Creature_s<slot>_L<level>       a creature of a level in a slot, e.g.
//                                                 Board/science/World_0/Creature_s3_L2
//   GameController, GameController/Tutorial       the board controller and the tutorial
//   HUD/..., HUDCommon/Windows/<window class>           the HUD (e.g. HUD/ButtonMerger) and its windows
//                                                 (e.g. HUDCommon/Windows/UIMessageNoRoom/ButtonClose)
#include "scenes/SceneMain.h"
#include "scenes/AdCard.h"
#include "scenes/AdsFront.h"

#include <string>
#include <vector>

#include "features/calendar/DailyRewardController.h"
#include "features/laboratory/LabController.h"
#include "features/offers/OffersManager.h"
#include "features/quests/QuestManager.h"
#include "features/rewards/RewardsManager.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/BoardGeometry.h"
#include "game/board/ComboLine.h"
#include "game/board/GameController.h"
#include "game/board/Tutorial.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneMainBalance.h"
#include "scenes/SceneMainBonuses.h"
#include "scenes/SceneMainCalendar.h"
#include "scenes/SceneMainHud.h"
#include "scenes/SceneMainLab.h"
#include "scenes/SceneMainOffers.h"
#include "scenes/SceneMainTemplates.h"
#include "scenes/SceneMainZoo.h"
#include "scenes/StoreConfirmDialog.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/social/FacebookManager.h"
#include "ui/hud/UIIngame.h"

namespace Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector2;

using Geometry = BoardGeometry;

constexpr Vector2 kAreaSize{Geometry::AREA_WIDTH, Geometry::AREA_HEIGHT};
constexpr Vector2 kAreaOffset{0.0f, -0.3f};
// In the space of world 0 this box runs from x -1.55 to 1.85 and from y -0.45 to 1.15.
constexpr Vector2 kFirstEggAreaCentre{0.15f, 0.35f};
constexpr Vector2 kFirstEggAreaSize{3.4f, 1.6f};

GameObject& create(const std::string& inName, GameObject* inParent = nullptr) {
    return Engine::Runtime::current().createObject(inName, inParent ? &inParent->transform() : nullptr);
}

// A box that only measures: disabled, so it never takes a tap meant for a creature.
Engine::BoxCollider2D& area(GameObject& inParent, const std::string& inName, Vector2 inCentre,
                            Vector2 inSize) {
    GameObject& object = create(inName, &inParent);
    // The centre goes into the object's local position, not into the box, so the area follows its
    // world when the board moves it.
    object.transform().setLocalPosition({inCentre.x, inCentre.y, 0.0f});
    auto& box = object.AddComponent<Engine::BoxCollider2D>();
    box.size = inSize;
    box.setEnabled(false);
    return box;
}

// Height depends on the world number alone, also inside a branch: the branch containers stay at
// local y 0, so world 5 of each branch sits five world heights up, right above the shared world 4.
GameObject& world(GameObject& inParent, int inWorld) {
    GameObject& object = create("World_" + std::to_string(inWorld), &inParent);
    object.transform().setLocalPosition({0.0f, Geometry::WORLD_HEIGHT * static_cast<float>(inWorld), 0.0f});
    GameObject& ground = create("Ground", &object);
    auto& sprite = ground.AddComponent<Engine::SpriteRenderer>();
    sprite.sprite = "world_bg_" + std::to_string(inWorld);
    sprite.sortingLayerName = "Background";
    return object;
}

// What the board builder hands to the controller. Each list is indexed by world number and ends up
// with one area per world. The raw pointer serves only during the build; bindController turns it
// into a ref.
struct Board {
    std::vector<GameController::Area> science, culture, war;
    GameController::Area firstEggs;
    GameObject* branched = nullptr;
};

// Builds the shared worlds once, copies their areas into all three lists, then appends each
// branch's own worlds. With five shared worlds and two per branch that makes 11 world areas, while
// each list holds 7. In the culture list, entries 0 to 4 are the same boxes as in the science list
// and entry 5 is Board/Branched/culture/World_5/Area.
Board buildBoard() {
    Board board;
    GameObject& root = create("Board");
    GameObject& science = create("science", &root);
    for (int w = 0; w < Geometry::FIRST_BRANCH_WORLD; ++w) {
        GameObject& container = world(science, w);
        // Pushed in world order, as the position in the list is the world number.
        const auto a = area(container, "Area", kAreaOffset, kAreaSize).ref<Engine::BoxCollider2D>();
        board.science.push_back(a);
        if (w == 0) SceneMainCalendar::decorations(container);
        if (w == 0)
            board.firstEggs = area(container, "FirstEggArea", kFirstEggAreaCentre, kFirstEggAreaSize)
                                  .ref<Engine::BoxCollider2D>();
    }
    // The worlds before the first branch world are shared by every branch.
    board.culture = board.war = board.science;
    GameObject& branched = create("Branched", &root);
    board.branched = &branched;
    // Science stays in the middle and the others lie one offset to either side, so sliding
    // "Branched" by the opposite amount centres a branch: culture is at +15, and moving the
    // container to -15 brings it to 0.
    const std::pair<const char*, float> branches[] = {
        {"science", 0.0f}, {"culture", Geometry::BRANCH_OFFSET}, {"war", -Geometry::BRANCH_OFFSET}};
    for (const auto& [name, x] : branches) {
        GameObject& branch = create(name, &branched);
        branch.transform().setLocalPosition({x, 0.0f, 0.0f});
        // The names are compared as std::string because comparing two const char* would compare
        // addresses. The list is taken by reference, so the areas land in the board itself. A name
        // that is neither "science" nor "culture" falls through to the war list, which matters
        // when a branch is added.
        auto& list = std::string(name) == "science"   ? board.science
                     : std::string(name) == "culture" ? board.culture
                                                      : board.war;
        // Starts at the first branch world because the lists already hold the shared ones;
        // starting at 0 would shift each later index.
        for (int w = Geometry::FIRST_BRANCH_WORLD; w < Geometry::WORLDS; ++w)
            list.push_back(
                area(world(branch, w), "Area", kAreaOffset, kAreaSize).ref<Engine::BoxCollider2D>());
    }
    return board;
}

// Hangs the tutorial and its pointing hand below the controller object. The hand is built complete
// and then switched off, so it stays hidden until something activates it through the ref the
// tutorial keeps.
Tutorial& buildTutorial(GameObject& inController) {
    GameObject& object = create("Tutorial", &inController);
    Tutorial& tutorial = object.AddComponent<Tutorial>();
    GameObject& hand = create("TutorialHand", &object);
    auto& sprite = hand.AddComponent<Engine::SpriteRenderer>();
    sprite.sprite = "ui_hand";
    sprite.sortingLayerName = "Effects";
    hand.AddComponent<Engine::Animator>(std::vector<Engine::AnimatorState>{
        {"TutorialHand_Idle", 1.0f, true, ""}, {"TutorialHand_Stop", 0.2f, false, ""}});
    hand.SetActive(false);
    tutorial.tutorialHand = hand.ref();
    return tutorial;
}

// Creates the scene's services ahead of the HUD. Only the offers manager is returned, because the
// offer windows are built with it and their bindings are checked against it.
OffersManager& buildManagers() {
    GameObject& sound = create("GameManager");
    sound.AddComponent<SoundManager>(SoundManager::loadSoundList());
    GameObject& managers = create("Managers");
    managers.AddComponent<NotificationManager>();
    FacebookManager::ensure();
    AdsFront::ensure();
    AnalyticsManager::ensure();
    managers.AddComponent<QuestManager>();
    managers.AddComponent<DailyRewardController>();
    OffersManager& offers = managers.AddComponent<OffersManager>();
    managers.AddComponent<RewardsManager>();
    return offers;
}

// Copies the finished parts into the controller's fields, so the canvases, board, HUD, tutorial
// and laboratory must all exist by now; the canvas pointers and the branch container are followed
// without a check. The debug text is not set here but by the caller.
void bindController(GameController& gc, const Board& board, const SceneMainHud::Canvases& canvases,
                    UIIngame& hud, Tutorial& tutorial, LabController& lab) {
    gc.canvasMain = canvases.main->ref();
    gc.canvasZoo = canvases.zoo->ref();
    gc.canvasCommon = canvases.common->ref();
    gc._labController = lab.ref<LabController>();
    gc._uiIngame = hud.ref<UIIngame>();
    gc._tutorial = tutorial.ref<Tutorial>();
    gc.firstEggBounds = board.firstEggs;
    gc.worldBounds = board.science;
    gc.worldBoundsCulture = board.culture;
    gc.worldBoundsWar = board.war;
    gc.branchedWorldsContainer = board.branched->ref();
    gc.highlightFX = SceneMainTemplates::highlight();
    gc.coinTextFX = SceneMainTemplates::coinText();
    // Six template grids: one per branch with the flag false for the plain creatures, and one per
    // branch with it true for the _Skin fields. Branch and flag must match the field, since the
    // binding check only sees that templates are present, not which ones.
    gc.creaturesPrototype = SceneMainTemplates::creatures(BranchType::science, false);
    gc.creaturesPrototypeCulture = SceneMainTemplates::creatures(BranchType::culture, false);
    gc.creaturesPrototypeWar = SceneMainTemplates::creatures(BranchType::war, false);
    gc.creaturesPrototype_Skin = SceneMainTemplates::creatures(BranchType::science, true);
    gc.creaturesPrototypeCulture_Skin = SceneMainTemplates::creatures(BranchType::culture, true);
    gc.creaturesPrototypeWar_Skin = SceneMainTemplates::creatures(BranchType::war, true);
    gc.ghostPrototype = SceneMainCalendar::ghosts("fx_ghost");
    gc.happyNYPrototype = SceneMainCalendar::ghosts("fx_snowman");
    // The balance values go in as one set that includes the combo line's, so without a bound combo
    // line none of them is applied and the controller keeps the values it had.
    if (UIIngame* ui = &hud; ui->uiCombo) SceneMainBalance::apply(gc, *ui->uiCombo);
}

// The board controller's binding list: its scene references, an area for every world of every branch
// and a template for every level of every grid.
void requireBoard(SceneBindings& out, const GameController& gc) {
    // Reads each reference as it is now, so this has to run after bindController and after the
    // debug text is set. The tutorial is tested before its hand is read; an unbound tutorial
    // therefore shows up as two missing entries instead of a null access.
    out.require({{"GameController.canvasMain", gc.canvasMain},
                 {"GameController.canvasZoo", gc.canvasZoo},
                 {"GameController.canvasCommon", gc.canvasCommon},
                 {"GameController._labController", gc._labController},
                 {"GameController._uiIngame", gc._uiIngame},
                 {"GameController._tutorial", gc._tutorial},
                 {"Tutorial.tutorialHand", gc._tutorial && gc._tutorial->tutorialHand},
                 {"GameController.debugText", gc.debugText},
                 {"GameController.firstEggBounds", gc.firstEggBounds},
                 {"GameController.branchedWorldsContainer", gc.branchedWorldsContainer},
                 {"GameController.highlightFX", gc.highlightFX},
                 {"GameController.coinTextFX", gc.coinTextFX}});
    // A world's area counts only inside its world object, which the board moves and shows.
    const auto inItsWorld = [](const GameController::Area& a) { return a && a->transform().parent(); };
    const auto worlds = static_cast<std::size_t>(Geometry::WORLDS);
    // Each call adds a count entry and one entry per area present. A list of 6 areas where 7 are
    // wanted gives a failed "GameController.worldBounds (7)" and six entries of its own, so a
    // short list is noticed even if all it holds is bound.
    out.requireEach("GameController.worldBounds", gc.worldBounds, worlds, inItsWorld);
    out.requireEach("GameController.worldBoundsCulture", gc.worldBoundsCulture, worlds, inItsWorld);
    out.requireEach("GameController.worldBoundsWar", gc.worldBoundsWar, worlds, inItsWorld);
    // All six grids must have the same length, one template per level, whatever the branch or
    // skin.
    const auto levels = static_cast<std::size_t>(Geometry::TEMPLATES);
    out.requireEach("GameController.creaturesPrototype", gc.creaturesPrototype, levels);
    out.requireEach("GameController.creaturesPrototypeCulture", gc.creaturesPrototypeCulture, levels);
    out.requireEach("GameController.creaturesPrototypeWar", gc.creaturesPrototypeWar, levels);
    out.requireEach("GameController.creaturesPrototype_Skin", gc.creaturesPrototype_Skin, levels);
    out.requireEach("GameController.creaturesPrototypeCulture_Skin", gc.creaturesPrototypeCulture_Skin,
                    levels);
    out.requireEach("GameController.creaturesPrototypeWar_Skin", gc.creaturesPrototypeWar_Skin, levels);
    out.requireEach("GameController.ghostPrototype", gc.ghostPrototype, worlds);
    out.requireEach("GameController.happyNYPrototype", gc.happyNYPrototype, worlds);
}

}  // namespace

// Assembles the scene in order of need: managers, HUD, offer windows, board, controller with its
// tutorial and laboratory, then the wiring, the zoo and the dialogs. Checks come last. Moving a
// step up is only possible if all it takes as arguments has been built.
void buildSceneMain(Engine::Scene& /*scene*/) {
    GameObject& camera = create("Main Camera");
    // Ten units in front of the board, which lies at z 0; x and y 0 centre the view on world 0.
    camera.transform().setPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<Engine::Camera>().orthographicSize = BoardGeometry::VIEW_HALF_HEIGHT;
    OffersManager& offers = buildManagers();
    SceneMainHud::Canvases canvases;
    // Fills the canvases struct as well as returning the HUD; the debug text, the controller and
    // the zoo take their canvases from it, so none of them can come earlier.
    UIIngame& hud = SceneMainHud::build(canvases);
    const SceneMainOffers::Built offerUi = SceneMainOffers::build(hud, offers);
    const Board board = buildBoard();
    GameObject& controller = create("GameController");
    GameController& gc = controller.AddComponent<GameController>();
    Tutorial& tutorial = buildTutorial(controller);
    LabController& lab = create("Laboratory").AddComponent<LabController>();
    auto& debug = create("DebugText", canvases.common).AddComponent<Engine::Text>();
    // The text lies on the common canvas, and without this it could catch taps meant for what is
    // below it.
    debug.setRaycastTarget(false);
    gc.debugText = debug.ref<Engine::Text>();
    // From here on the controller has its canvases, areas and templates, and this is the state in
    // which the zoo builder receives it.
    bindController(gc, board, canvases, hud, tutorial, lab);
    SceneMainZoo::build(gc, lab, hud, canvases.zoo->transform());
    SceneMainLab::buildZoo(lab);
    StoreConfirmDialog::build();
    AdCard::build();
    // The record is created before the bonuses because their builder takes it as an argument; the
    // other parts add their entries once building is done.
    SceneBindings& bindings = SceneBindings::on(controller, SceneMainName);
    SceneMainBonuses::build(bindings, hud.lowerPanel->transform(), board.science);
    SceneMainHud::require(bindings, hud);
    SceneMainLab::require(bindings, hud, &lab);
    SceneMainOffers::require(bindings, offerUi, offers);
    requireBoard(bindings, gc);
    SceneMainZoo::require(bindings, gc, lab);
    // Passes a null pointer if there is no combo line; its tap count is then left out of the
    // comparison, while the controller's values are still checked against the table.
    SceneMainBalance::require(bindings, gc, hud.uiCombo.get());
    // Logs what has been listed up to here, so a new part must add its entries above this call.
    bindings.report();
}

}  // namespace Scenes
