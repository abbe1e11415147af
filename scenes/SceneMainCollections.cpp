/*
 * Builds the contents of the collections window and of the simple encyclopaedia window, and hands
 * the created objects to their UI components. For the collections window the encyclopaedia and
 * trophy panels are made first, then the tabs along the bottom that switch between panels by
 * index. Widgets get references to their own pictures and texts here and start with placeholder
 * sprites, while trophy rows and the ascend effect are only described as templates. The simple
 * window instead gets its full list of creature rows at once. The binding check afterwards reports
 * references that were left unset.
 */
#include "scenes/SceneMainCollections.h"

#include <array>
#include <string>

#include "features/trophies/TrophyEnum.h"
#include "game/board/BoardGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "ui/boosters/UIPanelBoosters.h"
#include "ui/collections/UICollections.h"
#include "ui/collections/UIEvoPedia.h"
#include "ui/collections/UIEvopediaWidget.h"
#include "ui/collections/UIEvopediaWidget2.h"
#include "ui/collections/UIInfoCardWidget.h"
#include "ui/collections/UIPanelEvopedia.h"
#include "ui/collections/UIPanelTrophy.h"
#include "ui/collections/UITrophyWidget.h"
#include "ui/hud/UIPageWidget.h"

namespace Scenes::SceneMainCollections {
namespace {

using Engine::Vector2;
using H = HudUi;

// Reference pixels: the window's title sits at y 600; the bottom row at y -600 holds the three tabs and
// the close button, so every panel stays between y 530 and -520.
constexpr float kBottomRow = -600;
constexpr Vector2 kTabSize{250, 130};
// The tabs are 270 apart, which is their width of 250 plus a gap of 20. kCloseX continues the
// step, so the four buttons are centred as a group: -405, -135, 135, 405.
constexpr float kTabX[] = {-405, -135, 135};
constexpr float kCloseX = 405;
constexpr Vector2 kEntrySize{250, 290};
// Top edge of the encyclopaedia's grid; the era name sits above it, centred at y 470.
constexpr float kGridTop = 420;
constexpr Vector2 kTrophyRow{980, 170};
// The index in these two lists is the number passed to UICollections::OnSwitchButton and the place
// in its buttons array, so both lists must keep the same order. tabs() also relies on 1 being the
// encyclopaedia and 2 the trophies.
const char* const kTabKeys[] = {"ui_tab_boosters", "ui_tab_encyclopedia", "ui_tab_trophies"};
const char* const kTabNames[] = {"ButtonTabBoosters", "ButtonTabEvopedia", "ButtonTabTrophies"};
// The index is what UIPanelEvopedia::OnSwitchButton receives, so reordering the captions alone
// would make a button switch to a branch other than the one it names.
const char* const kBranchKeys[] = {"shuttle_branch_science", "shuttle_branch_culture", "shuttle_branch_war"};
// The entries' pictures: the seven eras, then the other trophies in their list order.
const char* const kOtherTrophyIcons[] = {"fx_reset",   "fx_gold_dna", "fx_gift",      "fx_skin_card",
                                         "fx_booster", "ui_x2",       "fx_alien_dna", "egg_grass"};

// A picture that must not take the clicks of what is under it.
Engine::Image& picture(Engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size,
                       const std::string& sprite, bool active = true, Vector2 anchor = H::centre) {
    Engine::Image& img = H::image(parent, name, anchor, pos, size, sprite, active);
    img.setRaycastTarget(false);
    return img;
}

void tabs(UICollections& collections) {
    auto& t = collections.transform();
    for (int tab = 0; tab < 3; ++tab) {
        Engine::Button& button =
            H::button(t, kTabNames[tab], H::centre, {kTabX[tab], kBottomRow}, kTabKeys[tab], true, kTabSize);
        // The tab number is copied into the listener, since the loop variable is gone by the time
        // of a click. The window is held by reference and checked then.
        button.onClick.AddListener([ref = H::refOf(collections), tab] {
            if (UICollections* c = ref.get()) c->OnSwitchButton(tab);
        });
        collections.buttons[static_cast<std::size_t>(tab)] = H::refOf(button);
    }
    // The packs panel made the encyclopaedia's badge; it belongs on the encyclopaedia's tab.
    if (Engine::GameObject* badge = collections.icoNewEvopedia.get()) {
        // Needs the loop above to have filled buttons[1]. The badge keeps its local values under
        // the new parent, and its offset is then set again to suit the tab's corner.
        badge->transform().SetParent(&collections.buttons[1]->transform(), false);
        Engine::RectTransform::of(*badge).setAnchoredPosition({-10, -10});
    }
    collections.icoNewTrophy = H::badge(collections.buttons[2]->transform()).ref();
    // The close button was made with the window. It is only moved and resized here to take the
    // fourth place of the bottom row.
    if (Engine::Transform* close = t.Find("ButtonClose")) {
        auto& r = Engine::RectTransform::of(close->gameObject());
        r.setAnchoredPosition({kCloseX, kBottomRow});
        r.setSizeDelta(kTabSize);
    }
}

// ---- encyclopaedia ----

void entry(UIPanelEvopedia& panel, Engine::Transform& grid, int a) {
    // Three columns around the grid's middle: a % 3 gives x -270, 0 or 270. Entry 4 is column 1,
    // row 1, so x is 0 and y is -310; half the entry's height is then taken off to get its centre,
    // -455 from the grid's top.
    const float x = (static_cast<float>(a % 3) - 1) * (kEntrySize.x + 20);
    const float y = -static_cast<float>(a / 3) * (kEntrySize.y + 20);
    Engine::Button& button = H::button(grid, "Entry_" + std::to_string(a), H::top, {x, y - kEntrySize.y / 2},
                                       "", true, kEntrySize);
    auto& t = button.transform();
    auto& widget = button.gameObject().AddComponent<UIEvopediaWidget2>();
    // Entries count from 1 within a world, so entry 0 shows level 1. The world is not stored here;
    // the widget has its panel to ask.
    widget.evoLevel = a + 1;
    widget.panel = H::refOf(panel);
    // The pictures hang from this inner node and not from the button, so an animation can move or
    // scale them while the button's own area stays as it is.
    auto& anim = H::node(t, "Appear", H::centre, {0, 0}, kEntrySize);
    widget.animObj = H::objectOf(anim);
    auto& at = anim.transform();
    // Smaller than the entry by 5 on each side, and made before the creature's picture so that it
    // comes earlier in the order of children.
    Engine::Image& epic =
        picture(at, "Epic", {0, 0}, {kEntrySize.x - 10, kEntrySize.y - 10}, "ui_selected", false);
    widget.epicImage = H::refOf(epic);
    widget.epicFx = H::objectOf(picture(epic.transform(), "Fx", {0, 0}, {60, 60}, "fx_highlight"));
    widget.evoImage = H::refOf(picture(at, "Picture", {0, 20}, {200, 200}, "creature_1"));
    // Repeats the creature's picture in the same place with a nearly black tint, which leaves a
    // dark silhouette. It starts inactive, unlike the lock of a pediaEntry() row.
    Engine::Image& lock = picture(at, "Lock", {0, 20}, {200, 200}, "creature_1", false);
    lock.setColor({0.05f, 0.05f, 0.1f, 0.9f});
    widget.evoImageLock = H::refOf(lock);
    Engine::Image& counter = picture(at, "Counter", {-20, -20}, {70, 70}, "ui_badge", false, H::topRight);
    widget.counter = H::objectOf(counter);
    widget.counterText =
        H::refOf(H::label(counter.transform(), "Count", H::centre, {0, 0}, {70, 70}, 30, "0"));
    H::onClick(button, widget, &UIEvopediaWidget2::OnWidgetClick);
}

void card(UIPanelEvopedia& panel, Engine::Transform& t) {
    // The root is a plain image and not a picture(), as it has to receive the click that goes to
    // OnInfoCardClick. The pictures on it ignore clicks and so do not get in the way.
    Engine::Image& root = H::image(t, "Card", H::centre, {0, 0}, {980, 1040}, "ui_card", false);
    auto& c = root.transform();
    auto& widget = root.gameObject().AddComponent<UIInfoCardWidget>();
    H::onClick(root.gameObject().AddComponent<Engine::Button>(), panel, &UIPanelEvopedia::OnInfoCardClick);
    widget.backEpic = H::objectOf(picture(c, "BackEpic", {0, 170}, {560, 480}, "ui_selected", false));
    widget.evoImg = H::refOf(picture(c, "Picture", {0, 170}, {400, 400}, "creature_1"));
    widget.counter = H::objectOf(picture(c, "Counter", {180, 360}, {70, 70}, "ui_badge", false));
    widget.counterText =
        H::refOf(H::label(widget.counter->transform(), "Count", H::centre, {0, 0}, {70, 70}, 30));
    widget.counterEpic =
        H::objectOf(picture(c, "CounterEpic", {-300, 360}, {120, 120}, "fx_skin_card", false));
    // The epic name is a child of the tape, so showing or hiding the tape takes the text along.
    // The multiplier on the small tape below works the same way, while the ordinary name is a
    // separate label.
    widget.tapeEpic = H::objectOf(picture(c, "TapeEpic", {0, -100}, {800, 80}, "ui_green", false));
    widget.nameTextEpic =
        H::refOf(H::label(widget.tapeEpic->transform(), "Name", H::centre, {0, 0}, {780, 70}, 40));
    widget.nameText = H::refOf(H::label(c, "Name", H::centre, {0, -190}, {860, 70}, 40));
    widget.incomeText = H::refOf(H::label(c, "Income", H::centre, {0, -260}, {600, 60}, 36));
    widget.tapeSmallEpic =
        H::objectOf(picture(c, "TapeSmallEpic", {300, -260}, {160, 60}, "ui_green", false));
    widget.multTextEpic =
        H::refOf(H::label(widget.tapeSmallEpic->transform(), "Mult", H::centre, {0, 0}, {150, 56}, 34));
    widget.infoText = H::refOf(H::label(c, "Info", H::centre, {0, -350}, {860, 120}, 30));
    // The hide and show buttons share one place and size, so having both active would stack them.
    // The widget holds each one's object to choose between them.
    Engine::Button& hide =
        H::button(c, "ButtonSkinHide", H::centre, {0, -430}, "collections_skin_hide", false, {420, 110});
    H::onClick(hide, widget, &UIInfoCardWidget::OnSkinHidePressed);
    widget.skinHideButton = H::objectOf(hide);
    Engine::Button& show =
        H::button(c, "ButtonSkinShow", H::centre, {0, -430}, "collections_skin_show", false, {420, 110});
    H::onClick(show, widget, &UIInfoCardWidget::OnSkinShowPressed);
    widget.skinShowButton = H::objectOf(show);
    panel.cardWidget = H::refOf(widget);
}

// Stacks the panel from top to bottom: era name, grid, page dots, branch buttons, ascend level and
// ascend button. The positions are fixed numbers, so making one part taller means moving those
// below it.
void evopedia(UICollections& collections) {
    auto& root = H::stretched(collections.transform(), "PanelEvopedia", false);
    UIPanelEvopedia& panel = root.gameObject().AddComponent<UIPanelEvopedia>();
    auto& t = root.transform();
    panel.textEraName = H::refOf(H::label(t, "EraName", H::centre, {0, 470}, {700, 70}, 44));
    // The direction decides the side, the step and the field: -1 puts the arrow at x -470, calls
    // SwitchEra(-1) and is stored as buttonLeft; 1 does the opposite.
    for (const auto& [name, mark, dir] :
         {std::tuple{"ButtonPrev", "<", -1}, std::tuple{"ButtonNext", ">", 1}}) {
        Engine::Button& arrow =
            H::button(t, name, H::centre, {static_cast<float>(dir) * 470, 0}, "", true, {100, 160});
        H::label(arrow.transform(), "Mark", H::centre, {0, 0}, {100, 160}, 56, mark);
        // The direction is copied under a new name because a structured binding cannot be captured
        // directly before C++20.
        arrow.onClick.AddListener([ref = H::refOf(panel), d = dir] {
            if (UIPanelEvopedia* p = ref.get()) p->SwitchEra(d);
        });
        (dir < 0 ? panel.buttonLeft : panel.buttonRight) = H::refOf(arrow);
    }
    // The height is two rows of 290 and a gap of 20, which is 600. Centring it at 420 - 300 = 120
    // puts its top edge at kGridTop and its bottom at -180, just above the page dots.
    auto& grid =
        H::node(t, "Grid", H::centre, {0, kGridTop - (kEntrySize.y + 10)}, {820, 2 * kEntrySize.y + 20});
    panel.grid = H::objectOf(grid);
    for (int a = 0; a < BoardGeometry::LEVELS_PER_WORLD; ++a)
        entry(panel, grid.transform(), a);

    auto& pages = H::node(t, "Pages", H::centre, {0, -215}, {7 * 60, 50});
    panel.framePages = H::objectOf(pages);
    for (int w = 0; w < BoardGeometry::WORLDS; ++w) {
        // The 3 and the width of 7 * 60 centre a row of seven dots, from x -180 to 180. A
        // different number of worlds needs both changed, or the row sits off centre.
        Engine::Image& dot = picture(pages.transform(), "Page_" + std::to_string(w),
                                     {(static_cast<float>(w) - 3) * 60, 0}, {36, 36}, "ui_shade");
        auto& page = dot.gameObject().AddComponent<UIPageWidget>();
        // Matches the world's number from 0. The brighter picture on top starts inactive, so no
        // dot is marked until something turns one on.
        page.index = w;
        page.imgOn = H::objectOf(picture(dot.transform(), "On", {0, 0}, {36, 36}, "ui_fill", false));
    }
    auto& branches = H::node(t, "Branches", H::centre, {0, -290}, {900, 100}, false);
    panel.frameBranchSwitcher = H::objectOf(branches);
    for (int b = 0; b < 3; ++b) {
        Engine::Button& button =
            H::button(branches.transform(), "ButtonBranch_" + std::to_string(b), H::centre,
                      {(static_cast<float>(b) - 1) * 290, 0}, kBranchKeys[b], true, {270, 90});
        button.onClick.AddListener([ref = H::refOf(panel), b] {
            if (UIPanelEvopedia* p = ref.get()) p->OnSwitchButton(b);
        });
        panel.branchButtons[static_cast<std::size_t>(b)] = H::refOf(button);
    }
    panel.ascendLevelText = H::refOf(H::label(t, "AscendLevel", H::centre, {0, -370}, {800, 50}, 32));
    // The button gets no caption of its own. Its text is a separate label that the panel keeps as
    // ascendButtonText and can change.
    Engine::Button& ascend = H::button(t, "ButtonAscend", H::centre, {0, -455}, "", true, {640, 100});
    panel.ascendButtonText =
        H::refOf(H::label(ascend.transform(), "Caption", H::centre, {0, 0}, {620, 90}, 34));
    H::onClick(ascend, panel, &UIPanelEvopedia::OnAscendButtonPressed);
    panel.ascendButton = H::refOf(ascend);
    // Only a point to hang the effect on, so its size of 10 does not matter; the effect brings its
    // own size of 900 by 700.
    panel.fxAscendContainer = H::objectOf(H::node(t, "FxAscend", H::centre, {0, 130}, {10, 10}));
    // A template: the function adds the parts to whatever object it is given, and nothing is
    // created at this point. The image ignores clicks, so the effect cannot block the buttons it
    // covers.
    panel.fxAscend = {"AscendFx", [](Engine::GameObject& fx) {
                          fx.AddComponent<Engine::RectTransform>().setSizeDelta({900, 700});
                          auto& img = fx.AddComponent<Engine::Image>();
                          img.setSprite("fx_highlight");
                          img.setRaycastTarget(false);
                      }};
    // Made last, so the card comes after the grid and buttons it covers in the order of children.
    // At 1040 high and centred, it spans y 520 to -520 and stays clear of the bottom row.
    card(panel, t);
    collections.panelEvopedia = H::refOf(panel);
}

// ---- trophies ----

void trophyRow(Engine::GameObject& root) {
    root.AddComponent<Engine::RectTransform>().setSizeDelta(kTrophyRow);
    root.AddComponent<Engine::Image>().setSprite("ui_panel");
    auto& w = root.AddComponent<UITrophyWidget>();
    auto& t = root.transform();
    w.eraImage = H::refOf(picture(t, "Icon", {80, 10}, {110, 110}, "era_icon_1", true, H::left));
    // The won and the next tier stand side by side under the icon, at x 50 and 110. Only the next
    // one is visible at first, as a new row has no tier won.
    w.trophyCurrentImage =
        H::refOf(picture(t, "TierWon", {50, -55}, {50, 50}, "trophy_tier_1", false, H::left));
    w.trophyNextImage =
        H::refOf(picture(t, "TierNext", {110, -55}, {50, 50}, "trophy_tier_1", true, H::left));
    w.eraNameText = H::refOf(H::label(t, "Name", H::left, {390, 50}, {460, 50}, 34));
    w.taskText = H::refOf(H::label(t, "Task", H::left, {390, 5}, {460, 40}, 21));
    Engine::Image& fill = H::bar(t, "Progress", H::left, {385, -50}, {420, 40});
    w.progressImage = H::refOf(fill);
    // Covers the bar exactly and is made after it, so the numbers are read over the fill.
    w.progressText = H::refOf(H::label(t, "ProgressText", H::left, {385, -50}, {420, 40}, 26));
    w.rewardText = H::refOf(H::caption(t, "Reward", H::right, {-265, 50}, {140, 40}, "ui_reward", 24));
    // The six reward pictures share this place and all start inactive, so the widget is expected
    // to show one at a time. A new kind of reward needs its own picture here and a field in the
    // widget.
    const Vector2 icon{-265, 5};
    w.coinsImage = H::objectOf(picture(t, "RewardCoins", icon, {60, 60}, "fx_coin", false, H::right));
    w.gemsImage = H::objectOf(picture(t, "RewardGems", icon, {60, 60}, "fx_gem", false, H::right));
    w.gemsVaultImage = H::objectOf(picture(t, "RewardVault", icon, {60, 60}, "fx_gem", false, H::right));
    w.goldDNAImage = H::objectOf(picture(t, "RewardGoldDNA", icon, {60, 60}, "fx_gold_dna", false, H::right));
    w.boosterpackImage =
        H::objectOf(picture(t, "RewardBooster", icon, {50, 60}, "fx_booster", false, H::right));
    w.boosterpackEpicImage =
        H::objectOf(picture(t, "RewardBoosterEpic", icon, {50, 60}, "fx_booster_epic", false, H::right));
    w.rewardValueText = H::refOf(H::label(t, "RewardValue", H::right, {-265, -50}, {140, 40}, 30));
    // Stands in the same spot as the Complete mark below, since a row offers its reward or shows
    // that it is finished, not both.
    Engine::Button& get = H::button(t, "ButtonGet", H::right, {-95, 0}, "ui_btn_take", false, {170, 110});
    H::onClick(get, w, &UITrophyWidgetBase::OnGetClick);
    w.getButton = H::objectOf(get);
    w.completeImage =
        H::objectOf(picture(t, "Complete", {-95, 0}, {90, 90}, "shuttle_check", false, H::right));
}

void trophies(UICollections& collections) {
    auto& root = H::stretched(collections.transform(), "PanelTrophy", false);
    UIPanelTrophy& panel = root.gameObject().AddComponent<UIPanelTrophy>();
    Engine::ScrollRect& list = H::scrollList(root.transform(), "List", {0, 0}, {1000, 1040}, "ui_shade");
    // Rows go into the list's content and not the list itself, so that they scroll.
    panel.shopContainer = H::objectOf(*list.content);
    panel.trophyWidget = {"Trophy", trophyRow};
    // Builds one list out of two: era_icon_1 onwards for the worlds, then the other trophies. Its
    // order has to follow the trophies' numbering; require() compares only the length and would
    // not notice two swapped icons.
    for (int w = 0; w < BoardGeometry::WORLDS; ++w)
        panel.eraIcons.push_back("era_icon_" + std::to_string(w + 1));
    for (const char* icon : kOtherTrophyIcons)
        panel.eraIcons.emplace_back(icon);
    panel.trophyIcons = {"trophy_tier_1", "trophy_tier_2", "trophy_tier_3"};
    collections.panelTrophy = H::refOf(panel);
}

// ---- the simple encyclopaedia ----

void pediaEntry(Engine::Transform& content, int level, BranchType branch) {
    // A level from BRANCH_LEVEL up gets a row in three branches, so the suffix keeps the object
    // names apart. Science rows go without one.
    const std::string suffix = branch == BranchType::culture ? "_culture"
                               : branch == BranchType::war   ? "_war"
                                                             : "";
    // No row gets a position of its own; they are all added at 0, 0 and spacing them is left to
    // the list's content.
    Engine::Image& row = H::image(content, "Creature_" + std::to_string(level) + suffix, H::top, {0, 0},
                                  {900, 120}, "ui_panel");
    auto& t = row.transform();
    auto& widget = row.gameObject().AddComponent<UIEvopediaWidget>();
    widget.evoLevel = level;
    widget.branch = branch;
    widget.evoImage = H::refOf(picture(t, "Picture", {80, 0}, {100, 100}, "creature_1", true, H::left));
    Engine::Image& lock = picture(t, "Lock", {80, 0}, {100, 100}, "creature_1", true, H::left);
    lock.setColor({0.05f, 0.05f, 0.1f, 0.9f});
    widget.evoImageLock = H::refOf(lock);
    widget.evoName = H::refOf(H::label(t, "Name", H::left, {480, 0}, {640, 90}, 40, "???"));
}

}  // namespace

// Expects the boosters panel to exist under the window already, as it is looked up and not
// created. The search includes inactive objects, since the panel may be hidden; if there is none,
// the reference stays empty and require() reports it.
void build(UICollections& collections) {
    if (auto* boosters = collections.gameObject().GetComponentInChildren<UIPanelBoosters>(true))
        collections.panelBoosters = H::refOf(*boosters);
    evopedia(collections);
    trophies(collections);
    tabs(collections);
}

// Fills the list in reading order: science from level 1 to the top, then culture and war from
// BRANCH_LEVEL to the top. Levels below BRANCH_LEVEL therefore have one row and the others three.
void evoPedia(UIEvoPedia& window) {
    Engine::ScrollRect& list = H::scrollList(window.transform(), "List", {0, 0}, {1000, 1040}, "ui_shade");
    auto& content = list.content->transform();
    for (int level = 1; level <= BoardGeometry::TOP_LEVEL; ++level)
        pediaEntry(content, level, BranchType::science);
    for (const BranchType branch : {BranchType::culture, BranchType::war})
        for (int level = BoardGeometry::BRANCH_LEVEL; level <= BoardGeometry::TOP_LEVEL; ++level)
            pediaEntry(content, level, branch);
    window.evoContainer = H::objectOf(*list.content);
}

void require(SceneBindings& out, const UICollections* collections, const UIEvoPedia* pedia) {
    // Checked before the early return, so this window is reported even when the collections window
    // is missing. A null pedia counts as an unset container.
    out.require("UIEvoPedia.evoContainer", pedia && pedia->evoContainer);
    if (!collections) return;
    out.require({{"UICollections.panelBoosters", collections->panelBoosters},
                 {"UICollections.panelEvopedia", collections->panelEvopedia},
                 {"UICollections.panelTrophy", collections->panelTrophy},
                 {"UICollections.icoNewTrophy", collections->icoNewTrophy}});
    out.requireEach("UICollections.buttons", collections->buttons, collections->buttons.size());
    // A missing panel has been reported above, so its fields are skipped and not read through an
    // empty reference. The trophy panel below is handled the same way.
    if (const UIPanelEvopedia* p = collections->panelEvopedia.get()) {
        out.require({{"UIPanelEvopedia.grid", p->grid},
                     {"UIPanelEvopedia.framePages", p->framePages},
                     {"UIPanelEvopedia.textEraName", p->textEraName},
                     {"UIPanelEvopedia.buttonLeft", p->buttonLeft},
                     {"UIPanelEvopedia.buttonRight", p->buttonRight},
                     {"UIPanelEvopedia.frameBranchSwitcher", p->frameBranchSwitcher},
                     {"UIPanelEvopedia.cardWidget", p->cardWidget},
                     {"UIPanelEvopedia.ascendButton", p->ascendButton},
                     {"UIPanelEvopedia.ascendButtonText", p->ascendButtonText},
                     {"UIPanelEvopedia.ascendLevelText", p->ascendLevelText},
                     {"UIPanelEvopedia.fxAscendContainer", p->fxAscendContainer},
                     {"UIPanelEvopedia.fxAscend", static_cast<bool>(p->fxAscend)}});
        out.requireEach("UIPanelEvopedia.branchButtons", p->branchButtons, p->branchButtons.size());
    }
    // The length of eraIcons must equal TrophyEnumCount, so a trophy added to the enum without an
    // icon shows up here. For trophyIcons it is enough not to be empty.
    if (const UIPanelTrophy* p = collections->panelTrophy.get())
        out.require(
            {{"UIPanelTrophy.shopContainer", p->shopContainer},
             {"UIPanelTrophy.trophyWidget", static_cast<bool>(p->trophyWidget)},
             {"UIPanelTrophy.eraIcons", p->eraIcons.size() == static_cast<std::size_t>(TrophyEnumCount)},
             {"UIPanelTrophy.trophyIcons", !p->trophyIcons.empty()}});
}

}  // namespace Scenes::SceneMainCollections
