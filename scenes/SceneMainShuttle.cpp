/*
 * Builds the shuttle window as two halves: a construction panel with the stages, their fuel
 * progress and the crewed launch, and a space panel with the flight track, the warps and the
 * landing. Each helper creates its controls under the parent it is given and stores references to
 * them in the UIShuttle, which gets nearly all the clicks; the add buttons of the crew seats go to
 * their own UICrewWidget. Lists filled by appending, such as stages and seats, take their order
 * from the loops here. The balance values are applied once the whole tree exists, and require then
 * lists the stored references for the binding check.
 */
#include "scenes/SceneMainShuttle.h"

#include <array>
#include <string>

#include "game/board/BoardGeometry.h"
#include "game/board/BranchType.h"
#include "game/framework/Utils.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneMainBalance.h"
#include "ui/shuttle/ShuttleStageWidget.h"
#include "ui/shuttle/UICrewWidget.h"
#include "ui/shuttle/UIShuttle.h"

namespace Scenes::SceneMainShuttle {
namespace {

using Engine::Vector2;
using H = HudUi;

// Reference pixels; the window's title sits at y 600 and its close button at y -600, so the content
// stays between y -520 and 540.
constexpr int kStages = 7;
// A stage is 120 wide, so a step of 140 leaves 20 between neighbours, and seven steps make a row
// of 980.
constexpr float kStageStep = 140;
constexpr Vector2 kStageSize{120, 120};
// Centred on zero, the track runs from -410 to 410. The shuttle icon's and the capsule's starting
// places are worked out from this height.
constexpr float kTrackHeight = 820;
// The star field around the track is 240 wide and covers x -480 to -240. The 640 wide panels at
// kPanelX cover -170 to 470, so the two columns stay apart.
constexpr float kTrackX = -360;
constexpr float kPanelX = 150;
constexpr Vector2 kWideButton{520, 100};

// Stars beside the flight track.
constexpr std::array<Vector2, 10> kStars = {{{-90, 400},
                                             {70, 320},
                                             {-40, 210},
                                             {100, 110},
                                             {-100, 20},
                                             {50, -70},
                                             {-70, -170},
                                             {95, -260},
                                             {-20, -340},
                                             {80, -420}}};
// Sets the order in which branches are laid out: fuel rows from top to bottom and seats from left
// to right.
constexpr std::array<BranchType, 3> kBranches = {BranchType::science, BranchType::culture, BranchType::war};
// Read by the numeric value of BranchType and not by the position in kBranches, so the names must
// stay in the order of the enum's values.
constexpr std::array<const char*, 3> kBranchNames = {"science", "culture", "war"};
// In substage order: entry j becomes stageLevels[j] of every stage.
constexpr std::array<const char*, 3> kSubstageSprites = {"shuttle_stage_none", "shuttle_stage_construction",
                                                         "shuttle_stage_completed"};
constexpr std::array<const char*, 3> kEggSprites = {"egg_swamp", "egg_desert", "egg_grass"};  // by biome

// The result becomes part of object names and of the branch caption keys, so a changed spelling
// breaks both. There is no range check: the branch's value must be 0 to 2.
std::string branchName(BranchType inBranch) {
    return kBranchNames[static_cast<std::size_t>(inBranch)];
}

// A centred picture that takes no clicks, so it can lie on a button without catching the press.
Engine::Image& picture(Engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size,
                       const std::string& sprite, bool active = true) {
    Engine::Image& image = H::image(parent, name, H::centre, pos, size, sprite, active);
    image.setRaycastTarget(false);
    return image;
}

// Makes one button per stage with its widget and substage pictures. The same zero-based number
// goes into the object's name, the click and stageId.
void stages(UIShuttle& w, Engine::Transform& panel) {
    auto& row = H::node(panel, "Stages", H::centre, {0, 330}, {kStageStep * kStages, kStageSize.y});
    for (int i = 0; i < kStages; ++i) {
        // Centres the row around zero: stage 0 gets 140 * (0 - 3) = -420, stage 3 gets 0 and stage
        // 6 gets 420. Dividing by 2.0f keeps the half step that an even number of stages would
        // need.
        const float x = kStageStep * (static_cast<float>(i) - (kStages - 1) / 2.0f);
        Engine::Button& button =
            H::button(row.transform(), "Stage_" + std::to_string(i), H::centre, {x, 0}, "", true, kStageSize);
        // The window is captured by plain reference, so it has to live as long as the button,
        // which sits below it in the same tree. The number is copied for each button.
        button.onClick.AddListener([&w, i] { w.OnConstructionClick(i); });
        ShuttleStageWidget& widget = button.gameObject().AddComponent<ShuttleStageWidget>();
        widget.stageId = i;
        // The three pictures lie on the same spot and all start hidden, so a stage shows none of
        // them until one is switched on. Names count from 1 while indices count from 0: "Level_1"
        // is stageLevels[0].
        for (std::size_t j = 0; j < kSubstageSprites.size(); ++j)
            widget.stageLevels.push_back(
                H::objectOf(picture(button.transform(), "Level_" + std::to_string(j + 1), {0, 0}, {100, 100},
                                    kSubstageSprites[j], false)));
        // Players see numbers from 1: "Stage_0" reads 1 and "Stage_6" reads 7.
        H::label(button.transform(), "Number", H::centre, {0, 0}, kStageSize, 40, std::to_string(i + 1));
        // Appended in order, so stageWidgets[i] is the widget whose stageId is i.
        w.stageWidgets.push_back(H::refOf(widget));
    }
}

// One line for a branch: caption, bar, and the current and target amounts with a slash between
// them.
void fuelRow(UIShuttle& w, Engine::Transform& frame, BranchType branch, float y) {
    // The two number lists are written by the branch's own value and not appended to, so their
    // slots do not depend on the order in which rows are made.
    const auto b = static_cast<std::size_t>(branch);
    auto& row = H::node(frame, "Fuel_" + branchName(branch), H::centre, {0, y}, {960, 70});
    auto& t = row.transform();
    H::caption(t, "Branch", H::centre, {-350, 0}, {240, 60}, "shuttle_branch_" + branchName(branch), 30);
    Engine::Image& fill = H::bar(t, "Bar", H::centre, {20, 0}, {440, 44});
    // The bars live in three separate fields and not in a list, so the branch picks the field. A
    // new branch would need its own field and its own line here.
    if (branch == BranchType::science) w.progressSciense = H::refOf(fill);
    if (branch == BranchType::culture) w.progressCulture = H::refOf(fill);
    if (branch == BranchType::war) w.progressWar = H::refOf(fill);
    w.branchProgressCurrent[b] = H::refOf(H::label(t, "Current", H::centre, {310, 0}, {120, 60}, 30));
    H::label(t, "Slash", H::centre, {375, 0}, {30, 60}, 30, "/");
    w.branchProgressTarget[b] = H::refOf(H::label(t, "Target", H::centre, {440, 0}, {120, 60}, 30));
}

// This frame and the completed frame stretch over the same panel, and their controls use the same
// heights. Only one of them can be readable at a time, which is why each is kept as an object of
// its own.
void progressFrame(UIShuttle& w, Engine::Transform& panel) {
    auto& frame = H::stretched(panel, "Progress");
    auto& t = frame.transform();
    w.progressFrame = frame.gameObject().ref();
    Engine::Text& info = H::label(t, "Info", H::centre, {0, 200}, {940, 90}, 28);
    // The box is 940 wide and 90 high for text of size 28, which leaves room for more than one
    // line.
    info.setWrap(true);
    w.stageInfoText = H::refOf(info);
    // The rows land at y 100, 10 and -80. They are 70 high, so 20 stays free between them.
    for (std::size_t i = 0; i < kBranches.size(); ++i)
        fuelRow(w, t, kBranches[i], 100.0f - 90.0f * static_cast<float>(i));
    Engine::Button& finish = H::button(t, "ButtonFinish", H::centre, {0, -200}, "", true, {600, 110});
    // The bar has the full size of the finish button and acts as its face, filling up behind the
    // caption, which is made after it.
    w.buttonFinishProgress = H::refOf(H::bar(finish.transform(), "Progress", H::centre, {0, 0}, {600, 110}));
    w.buttonFinishText = H::refOf(H::label(finish.transform(), "Caption", H::centre, {0, 0}, {580, 100}, 34));
    H::onClick(finish, w, &UIShuttle::OnFinishStageClick);
    Engine::Button& instant = H::button(t, "ButtonFinishInstant", H::centre, {0, -340}, "", true, {600, 100});
    auto& it = instant.transform();
    H::caption(it, "Caption", H::centre, {-90, 0}, {380, 90}, "shuttle_btn_finish_now", 30);
    picture(it, "Gem", {150, 0}, {56, 56}, "fx_gem");
    // Only the price is stored. The caption comes from a fixed key and the gem is a plain picture,
    // so neither needs a reference.
    w.buttonFinishInstantText = H::refOf(H::label(it, "Price", H::centre, {230, 0}, {110, 90}, 34));
    H::onClick(instant, w, &UIShuttle::OnFinishInstantPressed);
    // Kept as an object, so the button can be shown or hidden together with its caption, gem and
    // price.
    w.buttonFinishInstant = H::objectOf(instant);
}

// Builds the seat of one branch. The seat has its own widget, which owns the passenger picture,
// the add button and the check mark.
void crewSeat(UIShuttle& w, Engine::Transform& frame, BranchType branch, float x) {
    Engine::Image& seat =
        H::image(frame, "Seat_" + branchName(branch), H::centre, {x, 80}, {240, 190}, "ui_panel");
    seat.setRaycastTarget(false);
    auto& t = seat.transform();
    UICrewWidget& widget = seat.gameObject().AddComponent<UICrewWidget>();
    // The seat's branch is stored here because the add button's handler gets no branch passed to
    // it.
    widget.branch = branch;
    // The passenger is the top level creature of the seat's branch. The false is the skin flag, so
    // the picture is the one without a skin.
    const std::string creature = Vellicor::Utils::GetCreatureImage(BoardGeometry::TOP_LEVEL, false, branch);
    widget.passengerImage = H::refOf(picture(t, "Passenger", {0, 20}, {120, 120}, creature));
    Engine::Button& add = H::button(t, "ButtonAdd", H::centre, {0, -60}, "", true, {180, 60});
    H::label(add.transform(), "Mark", H::centre, {0, 0}, {180, 60}, 44, "+");
    H::onClick(add, widget, &UICrewWidget::OnButtonAddPressed);
    widget.buttonAdd = H::objectOf(add);
    // The check mark starts hidden while the add button is made visible, so a fresh seat looks
    // empty.
    widget.checkMark = H::objectOf(picture(t, "Check", {70, 60}, {60, 60}, "shuttle_check", false));
    w.crewWidgets.push_back(H::refOf(widget));
}

void completedFrame(UIShuttle& w, Engine::Transform& panel) {
    auto& frame = H::stretched(panel, "Completed");
    auto& t = frame.transform();
    w.completedFrame = frame.gameObject().ref();
    H::caption(t, "CrewTitle", H::centre, {0, 210}, {900, 60}, "shuttle_crew", 34);
    // The seats stand at x -300, 0 and 300. They are 240 wide, which leaves 60 between them, and
    // crewWidgets receives them in the order of kBranches.
    for (std::size_t i = 0; i < kBranches.size(); ++i)
        crewSeat(w, t, kBranches[i], -300.0f + 300.0f * static_cast<float>(i));
    H::caption(t, "FuelTitle", H::centre, {0, -60}, {900, 60}, "shuttle_launch_fuel", 32);
    w.progressFuel = H::refOf(H::bar(t, "FuelBar", H::centre, {0, -120}, {700, 50}));
    w.progressFuelText = H::refOf(H::label(t, "FuelPercent", H::centre, {0, -120}, {200, 50}, 30));
    w.progressFuelValueText = H::refOf(H::label(t, "FuelValue", H::centre, {0, -180}, {400, 50}, 30));
    Engine::Button& launch = H::button(t, "ButtonLaunch", H::centre, {0, -310}, "", true, {520, 120});
    // Caption and button are stored separately, so the text can change apart from the button's own
    // state.
    w.launchButtonText = H::refOf(
        H::caption(launch.transform(), "Caption", H::centre, {0, 0}, {520, 120}, "shuttle_btn_launch", 40));
    H::onClick(launch, w, &UIShuttle::OnLaunchPressed);
    w.launchButton = H::refOf(launch);
}

// Builds everything seen before the launch: the two status lines, the stage row, the blueprint
// strip and the two frames that share the space below it.
void preparing(UIShuttle& w, Engine::Transform& construction) {
    auto& panel = H::stretched(construction, "Preparing");
    auto& t = panel.transform();
    w.prepairingPanel = panel.gameObject().ref();
    // The animator sits on the panel that holds the stages and both frames, not on the stage row
    // alone.
    auto& animator = panel.gameObject().AddComponent<Engine::Animator>();
    animator.AddState({"ShuttleStages_Idle", 1.0f, true, ""});
    animator.AddState({"ShuttleStages_Launch", 3.0f, false, ""});
    w.shuttleStagesAnimator = H::refOf(animator);
    w.stageLabelText = H::refOf(H::label(t, "StageLabel", H::centre, {0, 500}, {900, 60}, 40));
    w.stageStatusText = H::refOf(H::label(t, "StageStatus", H::centre, {0, 440}, {900, 50}, 30));
    stages(w, t);
    // The strip is 16 high around y 255, so its top is at 263, just under the stage row that ends
    // at 270.
    w.blueprintFrame = H::objectOf(picture(t, "Blueprint", {0, 255}, {900, 16}, "shuttle_blueprint"));
    progressFrame(w, t);
    completedFrame(w, t);
}

// The panel shown during the flight: the bar, the remaining time and three ways to warp, each with
// its own handler.
void flightProgress(UIShuttle& w, Engine::Transform& space) {
    auto& panel = H::node(space, "FlightProgress", H::centre, {kPanelX, 0}, {640, 1000});
    auto& t = panel.transform();
    w.flightProgressPanel = panel.gameObject().ref();
    H::caption(t, "Title", H::centre, {0, 420}, {620, 60}, "shuttle_flight_title", 36);
    w.flightProgressBar = H::refOf(H::bar(t, "Bar", H::centre, {0, 340}, {600, 44}));
    w.flightProgressEtaText = H::refOf(H::label(t, "Eta", H::centre, {0, 270}, {600, 70}, 48));
    Engine::Button& free =
        H::button(t, "ButtonWarpFree", H::centre, {0, 140}, "shuttle_btn_warp_free", true, kWideButton);
    H::onClick(free, w, &UIShuttle::OnWarpFreePressed);
    // Of the three warp buttons only the free one is stored, so it can be switched by itself. For
    // the gem warp just the price text is kept.
    w.warpFreeButton = H::objectOf(free);
    Engine::Button& video =
        H::button(t, "ButtonWarpVideo", H::centre, {0, 10}, "shuttle_btn_warp_video", true, kWideButton);
    H::onClick(video, w, &UIShuttle::OnWarpAdPressed);
    // The boost text fits in the gap between two buttons: the video button ends at y -40, the text
    // covers -50 to -100, and the gem button starts at -120.
    Engine::Text& info = H::label(t, "BoostInfo", H::centre, {0, -75}, {600, 50}, 26);
    w.flightADBoostInfo = H::refOf(info);
    Engine::Button& gems = H::button(t, "ButtonWarpGems", H::centre, {0, -170}, "", true, kWideButton);
    H::caption(gems.transform(), "Caption", H::centre, {-80, 0}, {340, 90}, "shuttle_btn_warp_gems", 28);
    picture(gems.transform(), "Gem", {130, 0}, {50, 50}, "fx_gem");
    w.WarpGemsButtonText = H::refOf(H::label(gems.transform(), "Price", H::centre, {205, 0}, {100, 90}, 32));
    H::onClick(gems, w, &UIShuttle::OnWarpGemsPressed);
}

// Makes the two panels that follow the flight. Both are centred on the same point as the flight
// panel, so the three cover each other and have to be shown in turn.
void landing(UIShuttle& w, Engine::Transform& space) {
    auto& complete = H::node(space, "FlightComplete", H::centre, {kPanelX, 0}, {640, 600});
    w.flightCompletePanel = complete.gameObject().ref();
    H::caption(complete.transform(), "Text", H::centre, {0, 100}, {620, 80}, "shuttle_flight_complete", 38);
    H::onClick(H::button(complete.transform(), "ButtonLand", H::centre, {0, -60}, "shuttle_btn_land", true,
                         kWideButton),
               w, &UIShuttle::OnCompleteExpeditionPressed);
    auto& cargo = H::node(space, "TakeCargo", H::centre, {kPanelX, 0}, {640, 700});
    w.takeCargoPanel = cargo.gameObject().ref();
    H::caption(cargo.transform(), "Text", H::centre, {0, 220}, {620, 80}, "shuttle_cargo_info", 36);
    // The picture starts with the first entry, the swamp egg, and is stored so that another can
    // replace it.
    w.eggImage = H::refOf(picture(cargo.transform(), "Egg", {0, 40}, {180, 220}, kEggSprites[0]));
    H::onClick(H::button(cargo.transform(), "ButtonTakeCargo", H::centre, {0, -170}, "shuttle_btn_take_cargo",
                         true, kWideButton),
               w, &UIShuttle::OnTakeCargoPressed);
    // Copies the sprite names in biome order, so an index into eggSprites means the same biome as
    // an index into kEggSprites.
    for (const char* sprite : kEggSprites)
        w.eggSprites.emplace_back(sprite);
}

void space(UIShuttle& w, Engine::Transform& root) {
    // The backdrop hangs from the window's root and not from the space panel, so switching the
    // panel does not switch the backdrop. It starts hidden and has its own field.
    w.spaceBackground =
        H::objectOf(picture(root, "SpaceBackground", {0, 10}, {1000, 1060}, "shuttle_space", false));
    auto& panel = H::stretched(root, "Space", false);
    auto& t = panel.transform();
    w.spacePanel = panel.gameObject().ref();
    auto& stars = H::node(t, "StarRain", H::centre, {kTrackX, 0}, {240, kTrackHeight});
    // Star positions count from the centre of the star field, which lies at x -360: Star_0 at
    // {-90, 400} appears at x -450 in the window.
    for (std::size_t i = 0; i < kStars.size(); ++i)
        picture(stars.transform(), "Star_" + std::to_string(i), kStars[i], {24, 24}, "shuttle_stars");
    w.fx_StarRain = stars.gameObject().ref();
    auto& track = H::node(t, "Track", H::centre, {kTrackX, 0}, {120, kTrackHeight});
    picture(track.transform(), "Line", {0, 0}, {12, kTrackHeight}, "ui_fade");
    // Shuttle and capsule are children of the track, so their positions are measured from its
    // centre and move along with it.
    w.shuttleParent = H::refOf(track);
    // The helper returns an Image, but the field holds a RectTransform, so it is fetched through
    // the game object. The result is used without a test, which relies on every UI picture having
    // that component. The icon starts at y -410, the lower end of the track.
    w.shuttleIcon =
        picture(track.transform(), "ShuttleIcon", {0, -kTrackHeight / 2}, {100, 140}, "shuttle_icon")
            .transform()
            .gameObject()
            .GetComponent<Engine::RectTransform>()
            ->ref<Engine::RectTransform>();
    // The capsule waits hidden at 410 - 60 = 350, a little below the upper end of the track.
    w.capsuleIcon = picture(track.transform(), "Capsule", {0, kTrackHeight / 2 - 60}, {100, 100},
                            "shuttle_capsule", false)
                        .transform()
                        .gameObject()
                        .GetComponent<Engine::RectTransform>()
                        ->ref<Engine::RectTransform>();
    // The flight and landing panels go under the space panel, so they disappear with it.
    flightProgress(w, t);
    landing(w, t);
}

}  // namespace

UIShuttle& build(Engine::Transform& inWindows) {
    UIShuttle& w = H::window<UIShuttle>(inWindows, "ui_title_shuttle");
    auto& root = w.transform();
    // The close button is not made here but looked up by name among what the window helper built.
    // If the name is not found the field stays unset, and require still lists it.
    if (Engine::Transform* close = root.Find("ButtonClose")) w.closeButton = close->gameObject().ref();
    auto& construction = H::stretched(root, "Construction");
    w.constructionPanel = construction.gameObject().ref();
    preparing(w, construction.transform());
    space(w, root);
    // The shade covers the full 1080 x 1920 reference area and is added after both halves. It
    // starts hidden.
    auto& fade = H::image(root, "Fade", H::centre, {0, 0}, {1080, 1920}, "ui_shade", false);
    w.shuttleFade = H::objectOf(fade);
    // Called last, when the controls exist and their references are already stored in the window.
    SceneMainBalance::apply(w);
    return w;
}

void require(SceneBindings& out, const UIShuttle* w) {
    // A null window adds nothing to the list, unlike in the shop's require, which lists the window
    // itself before it stops.
    if (!w) return;
    // Each name is paired with the field it stands for and copies the field's spelling,
    // "progressSciense" and "prepairingPanel" included, so an entry can be searched for in the
    // code.
    out.require({{"UIShuttle.constructionPanel", w->constructionPanel},
                 {"UIShuttle.stageLabelText", w->stageLabelText},
                 {"UIShuttle.stageStatusText", w->stageStatusText},
                 {"UIShuttle.stageInfoText", w->stageInfoText},
                 {"UIShuttle.progressFrame", w->progressFrame},
                 {"UIShuttle.progressWar", w->progressWar},
                 {"UIShuttle.progressSciense", w->progressSciense},
                 {"UIShuttle.progressCulture", w->progressCulture},
                 {"UIShuttle.buttonFinishText", w->buttonFinishText},
                 {"UIShuttle.buttonFinishProgress", w->buttonFinishProgress},
                 {"UIShuttle.buttonFinishInstant", w->buttonFinishInstant},
                 {"UIShuttle.buttonFinishInstantText", w->buttonFinishInstantText},
                 {"UIShuttle.completedFrame", w->completedFrame},
                 {"UIShuttle.blueprintFrame", w->blueprintFrame},
                 {"UIShuttle.progressFuel", w->progressFuel},
                 {"UIShuttle.progressFuelText", w->progressFuelText},
                 {"UIShuttle.progressFuelValueText", w->progressFuelValueText},
                 {"UIShuttle.launchButton", w->launchButton},
                 {"UIShuttle.launchButtonText", w->launchButtonText},
                 {"UIShuttle.prepairingPanel", w->prepairingPanel},
                 {"UIShuttle.shuttleStagesAnimator", w->shuttleStagesAnimator},
                 {"UIShuttle.shuttleFade", w->shuttleFade},
                 {"UIShuttle.spaceBackground", w->spaceBackground},
                 {"UIShuttle.spacePanel", w->spacePanel},
                 {"UIShuttle.fx_StarRain", w->fx_StarRain},
                 {"UIShuttle.shuttleParent", w->shuttleParent},
                 {"UIShuttle.shuttleIcon", w->shuttleIcon},
                 {"UIShuttle.flightProgressBar", w->flightProgressBar},
                 {"UIShuttle.flightProgressPanel", w->flightProgressPanel},
                 {"UIShuttle.flightProgressEtaText", w->flightProgressEtaText},
                 {"UIShuttle.flightADBoostInfo", w->flightADBoostInfo},
                 {"UIShuttle.WarpGemsButtonText", w->WarpGemsButtonText},
                 {"UIShuttle.warpFreeButton", w->warpFreeButton},
                 {"UIShuttle.capsuleIcon", w->capsuleIcon},
                 {"UIShuttle.flightCompletePanel", w->flightCompletePanel},
                 {"UIShuttle.takeCargoPanel", w->takeCargoPanel},
                 {"UIShuttle.eggImage", w->eggImage},
                 {"UIShuttle.closeButton", w->closeButton}});
    // The lists are checked together with their expected lengths, so a row, stage or seat left out
    // of a loop counts as missing too.
    out.requireEach("UIShuttle.branchProgressCurrent", w->branchProgressCurrent, kBranches.size());
    out.requireEach("UIShuttle.branchProgressTarget", w->branchProgressTarget, kBranches.size());
    out.requireEach("UIShuttle.stageWidgets", w->stageWidgets, static_cast<std::size_t>(kStages));
    out.requireEach("UIShuttle.crewWidgets", w->crewWidgets, kBranches.size());
    // These are names and not references, so only their number is compared with the table they
    // were copied from.
    out.require({{"UIShuttle.eggSprites", w->eggSprites.size() == kEggSprites.size()}});
}

}  // namespace Scenes::SceneMainShuttle
