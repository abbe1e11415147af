/*
 * Builds the laboratory's share of the main scene in code: four windows for the HUD, the
 * laboratory's objects in the zoo, and the list of references that must be set. The window
 * functions create controls through the HudUi helpers, store refs to them in the window and its
 * row widgets, and bind presses to those objects' methods; build then hands the finished windows
 * to the HUD. The zoo part works on a LabController whose zooBounds and incubatorPos must already
 * be filled in, because positions are computed from them. One biome table drives both parts, so
 * its row index ties together tabs, pages, storage rows and zoo areas. The binding list reads the
 * stored refs as they are when it is called, so it has to come after both builds.
 */
#include "scenes/SceneMainLab.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "features/laboratory/LabController.h"
#include "features/laboratory/LabStorageEggWidget.h"
#include "features/laboratory/LabUpgradeADNKIncome.h"
#include "features/laboratory/LabUpgradeBoostIncubationSpeed.h"
#include "features/laboratory/LabUpgradeCheaperResearch.h"
#include "features/laboratory/LabUpgradeGoldIncome.h"
#include "features/laboratory/LabUpgradeLowerPrice.h"
#include "features/laboratory/LabUpgradeShuttleFuel.h"
#include "features/laboratory/LabUpgradeShuttleSpeed.h"
#include "features/zoo/BiomeEnum.h"
#include "features/zoo/ZooCreatureEnum.h"
#include "features/zoo/ZooCreaturePrototype.h"
#include "features/zoo/ZooGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/io/TextAssets.h"
#include "platform/math/Color.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneMainBalance.h"
#include "scenes/SceneSprite.h"
#include "ui/hud/UIButtonInfoWidget.h"
#include "ui/hud/UIIngame.h"
#include "ui/laboratory/BiotankWidget.h"
#include "ui/laboratory/IncubatorOpener.h"
#include "ui/laboratory/UIAlienResearchWidget.h"
#include "ui/laboratory/UIIncubator.h"
#include "ui/laboratory/UIIncubatorWidget.h"
#include "ui/laboratory/UILabResearchWidgetBase.h"
#include "ui/laboratory/UILaboratory.h"
#include "ui/laboratory/UIResearchAlien.h"
#include "ui/laboratory/UIStorageDNA.h"

namespace Scenes::SceneMainLab {
namespace {

using Engine::Vector2;
using H = HudUi;

// Reference pixels; a window's title sits at y 600 and its close button at y -600, so the content
// stays between y -520 and 540.
constexpr int kBiomes = 3;
// Shared by the laboratory window, the older incubator window and the binding check, so a change
// here reaches all three. In two columns, six entries fill three rows, at y 280, 0 and -280.
constexpr int kIncubatorEntries = 6;  // incubators 6 to 8 have no entry, rule or price
// zooBiome creates this many marks for a biome, and require asks for the same number in each of
// the three state lists.
constexpr int kLevelSteps = 10;       // the biome price tables have ten levels
// Goes with the grid spacing in incubatorEntry and olderIncubator: columns 480 apart leave a gap
// of 40 between entries 440 wide, and rows 280 apart leave 30 between entries 250 high. A larger
// entry needs a wider spacing in both functions.
constexpr Vector2 kEntrySize{440, 250};
// Also the size of the incubator list, the storage panel and the older window's tank container. In
// the laboratory window three panels share this size and the same centre, so one can take
// another's place.
constexpr Vector2 kManageSize{1000, 900};
constexpr Vector2 kWideButton{520, 110};
// The lockers and the info bubble take this size too, so that they cover a row exactly.
constexpr Vector2 kRowSize{980, 190};
constexpr Vector2 kDnaButton{200, 150};
constexpr Vector2 kGemButton{130, 150};
// Height of the tab row in both the laboratory and the research window.
constexpr float kTabY = 480;
// A row's lock says why under the row's texts, clear of its price buttons.
constexpr Vector2 kLockCaptionAt{-90, -66};
constexpr Vector2 kLockCaptionSize{400, 56};
constexpr Engine::Color kBubbleText{0.12f, 0.16f, 0.25f, 1.0f};  // dark on the light bubble

// One row of the biome table. The texts must outlive the table, which string literals do.
struct Biome {
    BiomeEnum biome;
    const char* name;  // as in the texts' keys: "lab_biome_" + name
    const char* egg;   // the egg's sprite
    const char* icon;  // the biome's sprite
};
// The order of the rows is a contract. The index becomes the id passed to
// UIResearchAlien::OnSwitchButton, the place in biomeButtons, biomeContainers and storages, and
// the slot in zooBounds, biomeFxLevelUp and biomesPos. zooBiome also picks its state list by that
// number (0 swamp, 1 desert, otherwise grass), so reordering the rows means changing that choice
// as well.
constexpr std::array<Biome, kBiomes> kBiomeTable{{
    {BiomeEnum::SWAMP, "SWAMP", "egg_swamp", "lab_biome_swamp"},
    {BiomeEnum::DESERT, "DESERT", "egg_desert", "lab_biome_desert"},
    {BiomeEnum::GRASS, "GRASS", "egg_grass", "lab_biome_grass"},
}};

// The laboratory building beside the incubators, in world units from their spot.
constexpr Vector2 kBuildingOffset{-1.9f, 0.0f};
// Used as the size of the building's collider, so it sets the area that can be hit, not how large
// the sprite is drawn.
constexpr Vector2 kBuildingSize{1.2f, 1.2f};

// A decorative image. With its raycast target off, a click on an icon goes through to the button
// or row beneath instead of stopping at the icon.
Engine::Image& picture(Engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 pos,
                       Vector2 size, const std::string& sprite, bool active = true) {
    Engine::Image& image = H::image(parent, name, anchor, pos, size, sprite, active);
    image.setRaycastTarget(false);
    return image;
}

// A text that wraps inside its box.
Engine::Text& paragraph(Engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size,
                        int fontSize) {
    Engine::Text& text = H::label(parent, name, H::centre, pos, size, fontSize);
    text.setWrap(true);
    return text;
}

// A cover over a row or entry that keeps the clicks from what lies under it.
Engine::Image& locker(Engine::Transform& parent, Vector2 size) {
    // Starts hidden. Callers create it after the controls it has to block, since later siblings
    // lie on top; a control created after it, such as the info button in labRow, stays usable
    // while the row is locked.
    Engine::Image& cover = H::image(parent, "Locker", H::centre, {0, 0}, size, "ui_shade", false);
    cover.setRaycastTarget(true);
    return cover;
}

// A button that names a price: its currency's icon over the figure.
Engine::Button& priceButton(Engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 pos,
                            Vector2 size, const std::string& icon, Engine::Ref<Engine::Text>& outPrice) {
    // The built-in caption stays empty because the icon and the figure are children of their own.
    // The price label is written straight into the caller's field through outPrice, so the caller
    // has the ref as soon as this returns.
    Engine::Button& button = H::button(parent, name, anchor, pos, "", true, size);
    picture(button.transform(), "Icon", H::top, {0, -40}, {54, 54}, icon);
    // The label is 10 narrower than its button: a button 200 wide gets a box of 190, one 130 wide
    // a box of 120.
    outPrice = H::refOf(H::label(button.transform(), "Price", H::bottom, {0, 40}, {size.x - 10, 60}, 30));
    return button;
}

// ---- the laboratory window ----

void incubatorEntry(UILaboratory& w, Engine::Transform& panel, int i) {
    // Even numbers go to the left column and odd ones to the right; the integer division i / 2
    // gives the row. Entry 3 lands at x 240, y 0, and entry 4 at x -240, y -280. The division has
    // to happen before the cast, or odd entries would sit half a row lower.
    const float x = i % 2 == 0 ? -240.0f : 240.0f;
    const float y = 280.0f - 280.0f * static_cast<float>(i / 2);
    Engine::Button& entry =
        H::button(panel, "Incubator_" + std::to_string(i), H::centre, {x, y}, "", true, kEntrySize);
    // The listener holds a ref and tests it at each press, so a press does nothing once the window
    // is no longer there. The number is captured by value because each entry needs its own.
    entry.onClick.AddListener([ref = w.ref<UILaboratory>(), i] {
        if (UILaboratory* lab = ref.get()) lab->OnIncubatorPressed(i);
    });
    // The sprite is replaced on the image that sits on the button's own object; without such an
    // image the entry keeps the look H::button gave it.
    if (auto* background = entry.gameObject().GetComponent<Engine::Image>())
        background->setSprite("lab_incubator");
    auto& t = entry.transform();
    // The widget lives on the button's object, so an entry is both the thing pressed and the thing
    // refreshed. Its index counts from 0, while the number shown to the player counts from 1.
    UIIncubatorWidget& widget = entry.gameObject().AddComponent<UIIncubatorWidget>();
    widget.incubatorIndex = i;
    H::label(t, "Number", H::topLeft, {40, -35}, {60, 50}, 32, std::to_string(i + 1));
    widget.eggImage = H::refOf(picture(t, "Egg", H::centre, {0, 25}, {110, 140}, "egg_swamp", false));
    widget.timerText = H::refOf(H::label(t, "Timer", H::bottom, {0, 35}, {420, 50}, 30));
    // The boost and ready marks share one corner and both start hidden; shown together they would
    // cover each other.
    widget.boostImage =
        H::objectOf(picture(t, "Boost", H::topRight, {-40, -40}, {56, 56}, "lab_boost", false));
    widget.readyImage =
        H::objectOf(picture(t, "Ready", H::topRight, {-40, -40}, {56, 56}, "lab_ready", false));
    // Made with picture, not locker, so it dims the entry without taking clicks: pressing a locked
    // entry still reaches OnIncubatorPressed.
    Engine::Image& lock = picture(t, "Lock", H::centre, {0, 0}, kEntrySize, "ui_shade", false);
    H::caption(lock.transform(), "Caption", H::centre, {0, 0}, {400, 60}, "up_locked", 36);
    widget.frameLock = H::objectOf(lock);
    // Entries are added in the order of i, so a widget's place in the list equals its
    // incubatorIndex.
    w.incubators.push_back(H::refOf(widget));
}

// The first of three parts that fill the same manage panel: unlock, hatch and idle. Each starts
// hidden and is kept in a field of the window, so showing the panel alone gives just its frame and
// back button; one part has to be switched on with it.
void unlockPart(UILaboratory& w, Engine::Transform& manage) {
    auto& unlock = H::stretched(manage, "Unlock", false);
    auto& t = unlock.transform();
    w.panelIncubatorManageUnlock = unlock.gameObject().ref();
    w.unlockBiomeInfoText = H::refOf(paragraph(t, "Info", {0, 260}, {900, 130}, 34));
    // The bar and the text below share position and size. The text is created second so that it is
    // drawn over the bar.
    w.unlockProgressImage = H::refOf(H::bar(t, "Progress", H::centre, {0, 130}, {700, 56}));
    w.unlockProgressText = H::refOf(H::label(t, "ProgressText", H::centre, {0, 130}, {700, 56}, 32));
    w.unlockButton = H::refOf(
        H::onClick(H::button(t, "ButtonUnlock", H::centre, {0, -20}, "ui_lab_btn_unlock", true, kWideButton),
                   w, &UILaboratory::OnIncubatorUnlockPressed));
    // The word between the two offers and the gem button sit under one node, so a single switch
    // shows or hides the whole gem offer. It starts hidden.
    auto& gems = H::node(t, "GemsFrame", H::centre, {0, -210}, {900, 200}, false);
    w.unlockGemsFrame = gems.gameObject().ref();
    H::caption(gems.transform(), "Or", H::centre, {0, 70}, {400, 50}, "ui_or", 30);
    // The empty caption leaves room for three children: the words, the gem icon and the price. Of
    // these just the price label is kept, since it is the part that varies.
    Engine::Button& buy =
        H::button(gems.transform(), "ButtonUnlockGems", H::centre, {0, -30}, "", true, kWideButton);
    H::caption(buy.transform(), "Caption", H::centre, {-90, 0}, {320, 90}, "ui_lab_btn_unlock_now", 30);
    picture(buy.transform(), "Gem", H::centre, {110, 0}, {56, 56}, "fx_gem");
    w.unlockIncubatorPriceText =
        H::refOf(H::label(buy.transform(), "Price", H::centre, {190, 0}, {120, 90}, 32));
    H::onClick(buy, w, &UILaboratory::OnIncubatorUnlockGemsPressed);
}

// The paid boost and the hatch button share one spot, 80 below the centre, and both start hidden,
// so one must be off before the other is shown. The free boost has its own place 150 lower and
// also starts hidden.
void hatchPart(UILaboratory& w, Engine::Transform& manage) {
    auto& hatch = H::stretched(manage, "Hatch", false);
    auto& t = hatch.transform();
    w.panelIncubatorManageHatch = hatch.gameObject().ref();
    w.eggImage = H::refOf(picture(t, "Egg", H::centre, {0, 230}, {180, 230}, "egg_swamp"));
    w.incubatorTimerText = H::refOf(H::label(t, "Timer", H::centre, {0, 70}, {600, 70}, 44));
    Engine::Button& boost = H::button(t, "ButtonBoost", H::centre, {0, -80}, "", false, kWideButton);
    H::caption(boost.transform(), "Caption", H::centre, {-90, 0}, {320, 90}, "ui_btn_speed_up", 30);
    picture(boost.transform(), "Gem", H::centre, {110, 0}, {56, 56}, "fx_gem");
    w.boostPriceText = H::refOf(H::label(boost.transform(), "Price", H::centre, {190, 0}, {120, 90}, 32));
    // H::onClick gives back the button it was passed, which lets binding and storing happen in one
    // statement throughout these functions.
    w.boostButton = H::refOf(H::onClick(boost, w, &UILaboratory::OnBoostPressed));
    w.boostButtonFree = H::refOf(H::onClick(
        H::button(t, "ButtonBoostFree", H::centre, {0, -230}, "ui_lab_btn_boost_free", false, kWideButton), w,
        &UILaboratory::OnBoostFreePressed));
    w.hatchButton = H::refOf(
        H::onClick(H::button(t, "ButtonHatch", H::centre, {0, -80}, "ui_lab_btn_hatch", false, kWideButton),
                   w, &UILaboratory::OnHatchPressed));
}

// Shown for an incubator with nothing in it. The button to the storage is not kept in a field, as
// it has one fixed caption and one fixed action.
void idlePart(UILaboratory& w, Engine::Transform& manage) {
    auto& idle = H::stretched(manage, "Idle", false);
    auto& t = idle.transform();
    w.panelIncubatorManageIdle = idle.gameObject().ref();
    H::caption(t, "Caption", H::centre, {0, 120}, {900, 80}, "ui_lab_incubator_empty", 38);
    H::onClick(
        H::button(t, "ButtonGoToStorage", H::centre, {0, -60}, "ui_lab_btn_go_storage", true, kWideButton), w,
        &UILaboratory::OnGoToStoragePressed);
}

// Starts hidden. The back button belongs to the panel and not to one of the parts, so it is there
// whichever part is shown.
void managePanel(UILaboratory& w, Engine::Transform& window) {
    Engine::Image& manage = H::image(window, "Manage", H::centre, {0, -40}, kManageSize, "ui_window", false);
    auto& t = manage.transform();
    w.panelIncubatorManage = H::objectOf(manage);
    unlockPart(w, t);
    hatchPart(w, t);
    idlePart(w, t);
    H::onClick(H::button(t, "ButtonBack", H::bottom, {0, 80}, "ui_lab_btn_back", true, {400, 100}), w,
               &UILaboratory::IncubatorManageHide);
}

// Builds one biome's storage row and its widget. Rows are appended in the table's order, so
// storages[b] belongs to kBiomeTable[b].
void storageRow(UILaboratory& w, Engine::Transform& panel, const Biome& biome, float y) {
    Engine::Image& row =
        H::image(panel, std::string("Row_") + biome.name, H::centre, {0, y}, {1000, 230}, "ui_panel");
    row.setRaycastTarget(false);
    auto& t = row.transform();
    LabStorageEggWidget& widget = row.gameObject().AddComponent<LabStorageEggWidget>();
    widget.biomeType = biome.biome;
    // Each row's widget gets the sprite names of all biomes, not just its own, in the table's
    // order. biomeIcons therefore needs a slot for each row of the table.
    for (std::size_t b = 0; b < kBiomeTable.size(); ++b)
        widget.biomeIcons[b] = kBiomeTable[b].icon;
    widget.biomeIcon = H::refOf(picture(t, "BiomeIcon", H::left, {80, 40}, {100, 100}, biome.icon));
    H::caption(t, "Biome", H::left, {80, -60}, {150, 50}, std::string("lab_biome_") + biome.name, 28);
    widget.eggImage = H::refOf(picture(t, "Egg", H::left, {230, 10}, {110, 140}, biome.egg));
    widget.eggCountText = H::refOf(H::label(t, "Count", H::left, {330, 10}, {80, 60}, 40, "0"));
    widget.infoText = H::refOf(paragraph(t, "Info", {100, 0}, {300, 170}, 28));
    Engine::Button& put = H::button(t, "ButtonPut", H::right, {-120, 0}, "ui_btn_put", true, {200, 130});
    // Bound to this row's widget and not to the window, so the press arrives at the object that
    // holds the row's biomeType. The window's own OnPutPressed belongs to the total's tile.
    widget.putEggButton = H::refOf(H::onClick(put, widget, &LabStorageEggWidget::OnPutPressed));
    w.storages.push_back(H::refOf(widget));
}

// Starts hidden and takes the same place as the incubator list, so the tabs swap the two.
void storagePanel(UILaboratory& w, Engine::Transform& window) {
    auto& panel = H::node(window, "Storage", H::centre, {0, -40}, kManageSize, false);
    auto& t = panel.transform();
    w.panelStorage = panel.gameObject().ref();
    // The total's tile: it greys out while no stored egg has a free incubator to go to.
    Engine::Button& total = H::button(t, "Total", H::centre, {0, 340}, "", true, {600, 110});
    H::caption(total.transform(), "Caption", H::centre, {-80, 0}, {400, 90}, "ui_lab_eggs_total", 32);
    w.eggCountText = H::refOf(H::label(total.transform(), "Value", H::centre, {200, 0}, {150, 90}, 40, "0"));
    // The tile itself is the button, so its enabled state and the total are seen in one place.
    w.putEggButton = H::refOf(H::onClick(total, w, &UILaboratory::OnPutPressed));
    // Places the rows at y 150, -110 and -370. A spacing of 260 leaves 30 between rows 230 high.
    for (std::size_t b = 0; b < kBiomeTable.size(); ++b)
        storageRow(w, t, kBiomeTable[b], 150.0f - 260.0f * static_cast<float>(b));
}

void laboratoryTabs(UILaboratory& w, Engine::Transform& window) {
    const std::array<std::pair<const char*, const char*>, 2> tabs{
        {{"Tab_Incubators", "ui_title_incubators"}, {"Tab_Storage", "ui_lab_tab_storage"}}};
    // The index is what OnSwitchButton receives: 0 for the incubators, 1 for the storage. The same
    // index is the tab's place in w.buttons, so the order of the tabs array carries meaning. The
    // tabs sit at x -200 and 200.
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const auto& [name, key] = tabs[static_cast<std::size_t>(i)];
        Engine::Button& tab = H::button(
            window, name, H::centre, {-200 + 400.0f * static_cast<float>(i), kTabY}, key, true, {380, 100});
        tab.onClick.AddListener([ref = w.ref<UILaboratory>(), i] {
            if (UILaboratory* lab = ref.get()) lab->OnSwitchButton(i);
        });
        w.buttons.push_back(H::refOf(tab));
    }
}

// Assembles the window so that it first shows the incubator list, with storage and manage panel
// hidden. The manage panel is created last and so lies over the other two, which have the same
// centre.
UILaboratory& laboratory(Engine::Transform& windows, UIIngame& hud) {
    UILaboratory& w = H::window<UILaboratory>(windows, "ui_title_laboratory");
    auto& t = w.transform();
    // The gem counter is drawn in this window but belongs to the HUD, which holds the refs to the
    // gem labels of both incubator windows.
    hud.gemsValueLabText = H::refOf(H::label(t, "Gems", H::top, {0, -300}, {400, 80}, 44, "0"));
    for (std::size_t b = 0; b < kBiomeTable.size(); ++b)
        w.eggImages[b] = kBiomeTable[b].egg;
    laboratoryTabs(w, t);
    auto& panel = H::node(t, "Incubators", H::centre, {0, -40}, kManageSize);
    w.panelIncubator = panel.gameObject().ref();
    for (int i = 0; i < kIncubatorEntries; ++i)
        incubatorEntry(w, panel.transform(), i);
    storagePanel(w, t);
    managePanel(w, t);
    // Applied once the window and its entries exist. The binding check later demands a boostCost
    // above zero, and nothing else in this builder sets that price.
    SceneMainBalance::apply(w);
    return w;
}

// ---- the research window ----

void alienRow(Engine::Transform& content, ZooCreatureEnum type, const std::string& name) {
    // Rows are created at the same position, {0, 0}; their place in the list is left to the scroll
    // content, which receives them in the order of creation.
    Engine::Image& row = H::image(content, "Alien_" + name, H::top, {0, 0}, kRowSize, "ui_panel");
    row.setRaycastTarget(false);
    auto& t = row.transform();
    // The alien's type is what tells one row's widget from another. The table's name goes into the
    // object's name; the name label is left for the widget to fill.
    UIAlienResearchWidget& w = row.gameObject().AddComponent<UIAlienResearchWidget>();
    w.alienType = type;
    // Each row starts with the same picture; the ref is kept so that it can be replaced by the
    // alien's own.
    w.alienImage = H::refOf(picture(t, "Picture", H::left, {90, 10}, {140, 140}, "zoo_alien_1"));
    w.progressImage = H::refOf(H::bar(t, "Progress", H::left, {90, -75}, {150, 24}));
    w.nameText = H::refOf(H::label(t, "Name", H::left, {360, 60}, {380, 44}, 32));
    w.levelText = H::refOf(H::label(t, "Level", H::left, {360, 18}, {380, 40}, 28));
    w.bonusText = H::refOf(H::label(t, "Bonus", H::left, {360, -24}, {380, 40}, 26));
    w.incomeText = H::refOf(H::label(t, "Income", H::left, {360, -64}, {380, 40}, 26));
    // Passing w.priceText lets priceButton fill the widget's field directly. The DNA price and the
    // gem price each have their own button, label and handler.
    Engine::Button& buy =
        priceButton(t, "ButtonBuy", H::right, {-250, 0}, kDnaButton, "fx_alien_dna", w.priceText);
    w.buyButton = H::refOf(H::onClick(buy, w, &UIAlienResearchWidget::OnBuyPressed));
    Engine::Button& gems =
        priceButton(t, "ButtonBuyGems", H::right, {-75, 0}, kGemButton, "fx_gem", w.priceGemsText);
    w.buyGemsButton = H::refOf(H::onClick(gems, w, &UIAlienResearchWidget::OnBuyGemsPressed));
    // Sits at -160, about midway between the two price buttons at -250 and -75, and stands in
    // their place when there is nothing left to buy. It starts hidden.
    w.checkImage = H::objectOf(picture(t, "Check", H::right, {-160, 0}, {110, 110}, "lab_check", false));
    w.fxUpgrade = H::objectOf(picture(t, "FXUpgrade", H::left, {90, 10}, {180, 180}, "fx_highlight", false));
    // Created after the price buttons so that it lies over them and catches their clicks while the
    // alien is locked.
    Engine::Image& cover = locker(t, kRowSize);
    H::caption(cover.transform(), "Caption", H::centre, kLockCaptionAt, kLockCaptionSize,
               "ui_lab_alien_locked", 22)
        .setWrap(true);
    w.frameLocker = H::objectOf(cover);
}

// One row for a laboratory upgrade of type U. The upgrade and the widget that shows it are two
// components on the same object. U must offer biomeType, RefreshWidget and upgradeName, and must
// be usable as a LabUpgradeBase.
template <class U>
void labRow(Engine::Transform& content, BiomeEnum biome) {
    Engine::Image& row = H::image(content, "Lab", H::top, {0, 0}, kRowSize, "ui_panel");
    row.setRaycastTarget(false);
    U& upgrade = row.gameObject().AddComponent<U>();
    // Set before the refresh, so that RefreshWidget runs with the row's own biome. The object is
    // first called plain "Lab" because upgradeName is read only after that call.
    upgrade.biomeType = biome;
    upgrade.RefreshWidget();  // names the row after the upgrade
    row.gameObject().setName("Lab_" + upgrade.upgradeName);
    auto& t = row.transform();
    UILabResearchWidgetBase& w = row.gameObject().AddComponent<UILabResearchWidgetBase>();
    // Stored as the base type, so one widget class serves all the upgrades. The word template is
    // required here because upgrade's type depends on U; without it the < would be parsed as a
    // comparison.
    w.controlUpgrade = upgrade.template ref<LabUpgradeBase>();
    picture(t, "Picture", H::left, {90, 10}, {130, 130}, "lab_upgrade");
    w.progressImage = H::refOf(H::bar(t, "Progress", H::left, {360, -50}, {380, 26}));
    w.nameText = H::refOf(H::label(t, "Name", H::left, {360, 55}, {380, 44}, 30));
    w.levelText = H::refOf(H::label(t, "Level", H::left, {360, 10}, {380, 40}, 28));
    // Both price buttons go under one stretched frame, so one switch removes them when the check
    // mark takes their place. As the frame fills the row, offsets from the right edge mean the
    // same as in alienRow.
    auto& frame = H::stretched(t, "Upgrade");
    w.frameUpgrade = frame.gameObject().ref();
    Engine::Button& buy = priceButton(frame.transform(), "ButtonBuy", H::right, {-250, 0}, kDnaButton,
                                      "fx_alien_dna", w.costText);
    w.buyButton = H::refOf(H::onClick(buy, w, &UILabResearchWidgetBase::OnUpgradePressed));
    Engine::Button& gems = priceButton(frame.transform(), "ButtonBuyGems", H::right, {-75, 0}, kGemButton,
                                       "fx_gem", w.costGemsText);
    // This button is not kept in the widget, unlike the DNA button, so from here it can be hidden
    // or blocked just through the frame or the locker.
    H::onClick(gems, w, &UILabResearchWidgetBase::OnUpgradeGemsPressed);
    Engine::Image& complete = picture(t, "Complete", H::right, {-160, 0}, {110, 110}, "lab_check", false);
    w.imageComplete = H::objectOf(complete);
    Engine::Image& cover = locker(t, kRowSize);
    // A plain label rather than a fixed caption as in alienRow: the reason for the lock is written
    // at run time through this ref.
    w.frameLockerText =
        H::refOf(H::label(cover.transform(), "Text", H::centre, kLockCaptionAt, kLockCaptionSize, 22));
    w.frameLocker = H::objectOf(cover);
    // The info button and its bubble over everything, the lock too: the explanation is there to read at
    // any level.
    Engine::Button& info = H::button(t, "ButtonInfo", H::left, {190, 60}, "", true, {56, 56});
    H::label(info.transform(), "Mark", H::centre, {0, 0}, {56, 56}, 34, "?");
    // The bubble's logic sits on the info button, while its panel is a child of the row. The panel
    // can therefore cover the whole row, and it starts hidden.
    UIButtonInfoWidget& bubble = info.gameObject().AddComponent<UIButtonInfoWidget>();
    H::onClick(info, bubble, &UIButtonInfoWidget::OnInfoShow);
    Engine::Image& panel = H::image(t, "InfoPanel", H::centre, {0, 0}, kRowSize, "ui_info_bubble", false);
    Engine::Text& explanation = paragraph(panel.transform(), "Text", {0, 0}, {920, 170}, 30);
    explanation.setColor(kBubbleText);
    bubble.infoFrameText = H::refOf(explanation);
    bubble.infoPanel = H::objectOf(panel);
    // The panel gets a button component of its own, so a press anywhere on the open bubble closes
    // it.
    H::onClick(panel.gameObject().AddComponent<Engine::Button>(), bubble, &UIButtonInfoWidget::OnInfoHide);
    w.infoWidget = H::refOf(bubble);
}

// A page holds the alien types of its biome, in the zoo table's order, then its laboratory upgrades.
void researchPage(UIResearchAlien& w, Engine::Transform& window, std::size_t b,
                  const std::vector<ZooCreaturePrototype::TableRow>& aliens) {
    const Biome& biome = kBiomeTable[b];
    // The pages share one rectangle, so one is meant to be shown at a time. Centred at y -200 and
    // 640 high, it reaches from 120 down to -520, the lower limit for content, and stays 20 clear
    // of the biome block above.
    Engine::ScrollRect& scroll =
        H::scrollList(window, std::string("Page_") + biome.name, {0, -200}, {1000, 640}, "ui_panel");
    // Pages must be added in the table's order, so that a tab's id also finds its page.
    w.biomeContainers.push_back(scroll.gameObject().ref());
    Engine::Transform& content = scroll.content->transform();
    // The table is walked in full for each page and rows of other biomes are skipped, which keeps
    // the table's order within a page.
    for (const ZooCreaturePrototype::TableRow& alien : aliens)
        if (alien.biome == biome.biome) alienRow(content, alien.type, alien.name);
    // Each biome gets the incubation upgrade plus two of its own, so the swamp page ends with
    // three upgrade rows. A biome without a case below would get this one alone.
    labRow<LabUpgradeBoostIncubationSpeed>(content, biome.biome);
    switch (biome.biome) {
        case BiomeEnum::SWAMP:
            labRow<LabUpgradeADNKIncome>(content, biome.biome);
            labRow<LabUpgradeCheaperResearch>(content, biome.biome);
            break;
        case BiomeEnum::DESERT:
            labRow<LabUpgradeGoldIncome>(content, biome.biome);
            labRow<LabUpgradeLowerPrice>(content, biome.biome);
            break;
        case BiomeEnum::GRASS:
            labRow<LabUpgradeShuttleFuel>(content, biome.biome);
            labRow<LabUpgradeShuttleSpeed>(content, biome.biome);
            break;
    }
}

// The block above the pages, shared by the three biomes: the level on its left half, the hatch
// count on its right. It is built once, and the refs let it be refilled when the biome changes.
void biomeBlock(UIResearchAlien& w, Engine::Transform& window) {
    Engine::Image& block = H::image(window, "Biome", H::centre, {0, 270}, {1000, 260}, "ui_panel");
    block.setRaycastTarget(false);
    auto& t = block.transform();
    w.biomeNameText = H::refOf(H::label(t, "Name", H::centre, {-250, 90}, {480, 50}, 36));
    w.biomeLevelText = H::refOf(H::label(t, "Level", H::centre, {-250, 35}, {480, 44}, 30));
    w.biomeLevelProgressBar = H::refOf(H::bar(t, "LevelBar", H::centre, {-250, -15}, {440, 30}));
    w.biomeMultiplierText = H::refOf(H::label(t, "Multiplier", H::centre, {-250, -70}, {480, 44}, 28));
    H::caption(t, "Hatches", H::centre, {250, 90}, {440, 44}, "ui_lab_hatches", 28);
    w.hatchedText = H::refOf(H::label(t, "HatchedText", H::centre, {250, 45}, {440, 40}, 30));
    w.hatchedProgressBar = H::refOf(H::bar(t, "HatchedBar", H::centre, {250, 5}, {400, 30}));
    // The lock, the upgrade frame and the completion text share the spot at {250, -75} and all
    // start hidden, so one of them is to be shown at a time. The lock takes no clicks and lies
    // below the frame created after it; it does not block the level-up buttons if the frame is
    // left on.
    Engine::Image& lock = picture(t, "Locker", H::centre, {250, -75}, {440, 90}, "ui_shade", false);
    H::caption(lock.transform(), "Caption", H::centre, {0, 0}, {430, 80}, "ui_lab_hatch_more", 26);
    w.biomeUpgradeLocker = H::objectOf(lock);
    auto& frame = H::node(t, "Upgrade", H::centre, {250, -75}, {440, 100}, false);
    w.frameUpgrade = frame.gameObject().ref();
    // Two buttons 210 wide, centred at -110 and 110, fit the frame of 440 with 10 between them.
    Engine::Button& dna =
        H::button(frame.transform(), "ButtonLevelUp", H::centre, {-110, 0}, "", true, {210, 100});
    picture(dna.transform(), "Icon", H::left, {35, 0}, {44, 44}, "fx_alien_dna");
    w.upgradeCostText = H::refOf(H::label(dna.transform(), "Price", H::centre, {20, 0}, {150, 90}, 28));
    w.biomeUpgradeButton = H::refOf(H::onClick(dna, w, &UIResearchAlien::OnLevelUpPressed));
    Engine::Button& gems =
        H::button(frame.transform(), "ButtonLevelUpGems", H::centre, {110, 0}, "", true, {210, 100});
    picture(gems.transform(), "Icon", H::left, {35, 0}, {44, 44}, "fx_gem");
    w.upgradeCostGemsText = H::refOf(H::label(gems.transform(), "Price", H::centre, {20, 0}, {150, 90}, 28));
    H::onClick(gems, w, &UIResearchAlien::OnLevelUpGemsPressed);
    // The completion text is itself the object that gets switched, so no extra node is needed
    // around it.
    w.frameComplete = H::objectOf(
        H::caption(t, "Complete", H::centre, {250, -75}, {440, 90}, "ui_lab_biome_complete", 32, false));
}

UIResearchAlien& research(Engine::Transform& windows) {
    UIResearchAlien& w = H::window<UIResearchAlien>(windows, "ui_title_research");
    auto& t = w.transform();
    for (std::size_t b = 0; b < kBiomeTable.size(); ++b) {
        // The tab's id is a plain int copy made for the listener, which runs long after the loop
        // has ended. The tabs stand at x -330, 0 and 330, so 310 wide they leave gaps of 20.
        const int id = static_cast<int>(b);
        Engine::Button& tab = H::button(t, std::string("Tab_") + kBiomeTable[b].name, H::centre,
                                        {-330 + 330.0f * static_cast<float>(b), kTabY},
                                        std::string("lab_biome_") + kBiomeTable[b].name, true, {310, 100});
        tab.onClick.AddListener([ref = w.ref<UIResearchAlien>(), id] {
            if (UIResearchAlien* r = ref.get()) r->OnSwitchButton(id);
        });
        w.biomeButtons.push_back(H::refOf(tab));
    }
    biomeBlock(w, t);
    // The creature table is parsed once and used for all three pages. If the asset cannot be
    // loaded, parseTable is given an empty text; the upgrade rows do not depend on the table and
    // are built either way.
    const auto aliens = ZooCreaturePrototype::parseTable(
        Engine::Runtime::current().assets().load("zoo").value_or(std::string()));
    for (std::size_t b = 0; b < kBiomeTable.size(); ++b)
        researchPage(w, t, b, aliens);
    return w;
}

// ---- the storage and the older incubator window ----

UIStorageDNA& storageDNA(Engine::Transform& windows) {
    // The icon and the amount are kept in fields, the icon as an object so that it can be switched
    // on and off. The collect button has a fixed look and is just bound.
    UIStorageDNA& w = H::window<UIStorageDNA>(windows, "ui_title_dna_storage");
    auto& t = w.transform();
    H::caption(t, "Body", H::centre, {0, 330}, {900, 200}, "ui_lab_dna_storage_text", 38).setWrap(true);
    w.dnaObject = H::objectOf(picture(t, "DnaIcon", H::centre, {0, 80}, {200, 200}, "fx_alien_dna"));
    w.dnaValueText = H::refOf(H::label(t, "Value", H::centre, {0, -120}, {900, 90}, 56, "0"));
    H::onClick(H::button(t, "ButtonGet", H::centre, {0, -330}, "ui_btn_collect", true, kWideButton), w,
               &UIStorageDNA::OnGetPressed);
    return w;
}

// Uses the same two-column grid as the laboratory window, but each tank handles its own press: the
// handler is bound to the tank's widget, and the window keeps just the container.
UIIncubator& olderIncubator(Engine::Transform& windows, UIIngame& hud) {
    UIIncubator& w = H::window<UIIncubator>(windows, "ui_title_incubators");
    auto& t = w.transform();
    hud.gemsValueLabIncubatorsText = H::refOf(H::label(t, "Gems", H::top, {0, -300}, {400, 80}, 44, "0"));
    auto& tanks = H::node(t, "Tanks", H::centre, {0, -40}, kManageSize);
    w.tanksContainer = tanks.gameObject().ref();
    for (int i = 0; i < kIncubatorEntries; ++i) {
        const float x = i % 2 == 0 ? -240.0f : 240.0f;
        const float y = 280.0f - 280.0f * static_cast<float>(i / 2);
        Engine::Button& tank = H::button(tanks.transform(), "Tank_" + std::to_string(i + 1), H::centre,
                                         {x, y}, "", true, kEntrySize);
        if (auto* background = tank.gameObject().GetComponent<Engine::Image>())
            background->setSprite("lab_incubator");
        BiotankWidget& widget = tank.gameObject().AddComponent<BiotankWidget>();
        // Counts from 1, unlike incubatorIndex in the laboratory window, which counts from 0. The
        // tank at x 240, y 0 has i 3 and tankID 4.
        widget.tankID = i + 1;
        H::onClick(tank, widget, &BiotankWidget::OnPressed);
        H::label(tank.transform(), "Number", H::centre, {0, 0}, {100, 80}, 48, std::to_string(i + 1));
        // Lets clicks through, so a locked tank still receives OnPressed. Its caption sits 70
        // below the centre to leave the tank's number readable.
        Engine::Image& lock =
            picture(tank.transform(), "LockedFrame", H::centre, {0, 0}, kEntrySize, "ui_shade", false);
        H::caption(lock.transform(), "Caption", H::centre, {0, -70}, {400, 60}, "up_locked", 36);
        widget.lockedFrame = H::objectOf(lock);
    }
    return w;
}

// Callers pass points in zoo coordinates even for a child of a child: zooBiome puts its steps
// object at the area's centre and still gives the marks points taken from the area's box. The
// position must therefore not be read as an offset from the parent.
Engine::GameObject& child(Engine::GameObject& parent, const std::string& name, Vector2 at) {
    Engine::GameObject& object = Engine::Runtime::current().createObject(name, &parent.transform());
    object.transform().setPosition({at.x, at.y, 0.0f});
    return object;
}

// One biome's level steps in a row along its area's lower edge, and its level-up effect; the camera's
// target is the area's centre.
void zooBiome(LabController& lab, Engine::GameObject& root, std::size_t b) {
    // A biome with no slot in zooBounds, or with an empty ref there, is left out as a whole: no
    // marks, no effect, and biomesPos keeps its value. The check on b comes first, so a short list
    // is not read past its end.
    const Engine::BoxCollider2D* area = b < lab.zooBounds.size() ? lab.zooBounds[b].get() : nullptr;
    if (!area) return;
    const Engine::Bounds box = area->bounds();
    const Vector2 centre{box.center.x, box.center.y};
    Engine::GameObject& steps = child(root, std::string("Biome_") + kBiomeTable[b].name, centre);
    // Marks are appended to the chosen list, so a second run on the same controller would add ten
    // more to it.
    std::vector<LabController::Object>& states = b == 0   ? lab.biomeStatesSwamp
                                                 : b == 1 ? lab.biomeStatesDesert
                                                          : lab.biomeStatesGrass;
    // Each mark stands in the middle of its tenth of the width. In an area 20 wide a step is 2, so
    // the marks are 1, 3, 5 and so on up to 19 from the left edge.
    const float step = box.size.x / static_cast<float>(kLevelSteps);
    for (int i = 0; i < kLevelSteps; ++i) {
        const Vector2 at{box.min().x + step * (static_cast<float>(i) + 0.5f), box.min().y};
        Engine::GameObject& mark = child(steps, "Step_" + std::to_string(i), at);
        sprite(mark, "lab_biome_step", "Default", 5);
        // Marks start hidden and are added from left to right, so index i in the list is the mark
        // of step i.
        mark.SetActive(false);
        states.push_back(mark.ref());
    }
    Engine::GameObject& fx = child(steps, "FX_LevelUp", centre);
    sprite(fx, "fx_highlight", "Default", 6);
    fx.SetActive(false);
    lab.biomeFxLevelUp[b] = fx.ref();
    // Taken from the collider's bounds, so the camera target follows the area if the collider is
    // moved before the build.
    lab.biomesPos[b] = centre;
}

}  // namespace

// Adds the research button to the zoo and gives the HUD its four windows. The button is bound to
// the HUD, not to the window, so it can be made before the window exists. The runtime and its
// assets must be ready, because the research window loads the creature table.
void build(Engine::Transform& inWindows, Engine::Transform& inZoo, UIIngame& inHud) {
    H::onClick(H::button(inZoo, "ButtonResearch", H::bottom, {ZooGeometry::buttonX(3), ZooGeometry::BUTTON_Y},
                         "ui_title_research"),
               inHud, &UIIngame::ShowAlienResearch);
    inHud.uiLaboratory = H::refOf(laboratory(inWindows, inHud));
    inHud.uiIncubator = H::refOf(olderIncubator(inWindows, inHud));
    inHud.uiAlienResearch = H::refOf(research(inWindows));
    inHud.uiStorageDNA = H::refOf(storageDNA(inWindows));
}

// Runs once for a controller whose zooBounds and incubatorPos are already set. The new objects
// become children of the controller's own object, and the refs go back into its fields.
void buildZoo(LabController& inLab) {
    Engine::GameObject& root = inLab.gameObject();
    for (std::size_t b = 0; b < kBiomeTable.size(); ++b)
        zooBiome(inLab, root, b);
    // The building stands at the left end of the incubators' row, its egg at the right end.
    Engine::GameObject& building = child(root, "LabBuilding", inLab.incubatorPos + kBuildingOffset);
    sprite(building, "lab_building", "Default", 2);
    // The collider gives the building its hit area, with the size set by hand and not taken from
    // the sprite.
    building.AddComponent<Engine::BoxCollider2D>().size = kBuildingSize;
    building.AddComponent<IncubatorOpener>();
    // Subtracting the offset mirrors the building's place: the building is 1.9 to the left of
    // incubatorPos and the egg 1.9 to the right.
    Engine::GameObject& egg = child(root, "Egg", inLab.incubatorPos - kBuildingOffset);
    // The renderer and the object are kept separately, one for changing the egg's sprite and the
    // other for showing or hiding it. The egg starts hidden.
    inLab.eggSprite = sprite(egg, "egg_swamp", "Default", 2).ref<Engine::SpriteRenderer>();
    egg.SetActive(false);
    inLab.eggObject = egg.ref();
}

// Lists what the builders must have filled in. A window that the HUD has no ref to adds no entries
// here, whereas a null controller is itself put down as an unmet requirement.
void require(SceneBindings& out, const UIIngame& inHud, const LabController* inLab) {
    if (const UILaboratory* w = inHud.uiLaboratory.get()) {
        out.require({{"UILaboratory.panelIncubator", w->panelIncubator},
                     {"UILaboratory.panelIncubatorManage", w->panelIncubatorManage},
                     {"UILaboratory.panelIncubatorManageUnlock", w->panelIncubatorManageUnlock},
                     {"UILaboratory.unlockBiomeInfoText", w->unlockBiomeInfoText},
                     {"UILaboratory.unlockProgressImage", w->unlockProgressImage},
                     {"UILaboratory.unlockProgressText", w->unlockProgressText},
                     {"UILaboratory.unlockButton", w->unlockButton},
                     {"UILaboratory.unlockGemsFrame", w->unlockGemsFrame},
                     {"UILaboratory.unlockIncubatorPriceText", w->unlockIncubatorPriceText},
                     {"UILaboratory.panelIncubatorManageHatch", w->panelIncubatorManageHatch},
                     {"UILaboratory.boostButton", w->boostButton},
                     {"UILaboratory.boostPriceText", w->boostPriceText},
                     {"UILaboratory.boostButtonFree", w->boostButtonFree},
                     {"UILaboratory.incubatorTimerText", w->incubatorTimerText},
                     {"UILaboratory.eggImage", w->eggImage},
                     {"UILaboratory.hatchButton", w->hatchButton},
                     {"UILaboratory.panelIncubatorManageIdle", w->panelIncubatorManageIdle},
                     {"UILaboratory.panelStorage", w->panelStorage},
                     {"UILaboratory.putEggButton", w->putEggButton},
                     {"UILaboratory.eggCountText", w->eggCountText}});
        // A price is a number and not a ref, so it is checked by value: zero counts as not set.
        out.require("UILaboratory.boostCost", w->boostCost > 0);
        // The counts repeat what the builders make: two tabs, six incubator entries and one
        // storage row for each biome. Adding a tab means changing the 2 here as well.
        out.requireEach("UILaboratory.buttons", w->buttons, 2);
        out.requireEach("UILaboratory.incubators", w->incubators, kIncubatorEntries);
        out.requireEach("UILaboratory.storages", w->storages, kBiomes);
    }
    if (const UIResearchAlien* w = inHud.uiAlienResearch.get()) {
        out.require({{"UIResearchAlien.biomeNameText", w->biomeNameText},
                     {"UIResearchAlien.biomeLevelText", w->biomeLevelText},
                     {"UIResearchAlien.biomeMultiplierText", w->biomeMultiplierText},
                     {"UIResearchAlien.biomeLevelProgressBar", w->biomeLevelProgressBar},
                     {"UIResearchAlien.biomeUpgradeButton", w->biomeUpgradeButton},
                     {"UIResearchAlien.upgradeCostGemsText", w->upgradeCostGemsText},
                     {"UIResearchAlien.upgradeCostText", w->upgradeCostText},
                     {"UIResearchAlien.biomeUpgradeLocker", w->biomeUpgradeLocker},
                     {"UIResearchAlien.frameUpgrade", w->frameUpgrade},
                     {"UIResearchAlien.frameComplete", w->frameComplete},
                     {"UIResearchAlien.hatchedText", w->hatchedText},
                     {"UIResearchAlien.hatchedProgressBar", w->hatchedProgressBar}});
        // Tabs and pages are matched by index, so both lists need one entry for each biome.
        out.requireEach("UIResearchAlien.biomeButtons", w->biomeButtons, kBiomes);
        out.requireEach("UIResearchAlien.biomeContainers", w->biomeContainers, kBiomes);
    }
    if (const UIStorageDNA* w = inHud.uiStorageDNA.get())
        out.require(
            {{"UIStorageDNA.dnaValueText", w->dnaValueText}, {"UIStorageDNA.dnaObject", w->dnaObject}});
    if (const UIIncubator* w = inHud.uiIncubator.get())
        out.require({{"UIIncubator.tanksContainer", w->tanksContainer}});
    // Recorded before the early return, so that a missing controller is reported and its fields
    // are not read.
    out.require("LabController", inLab != nullptr);
    if (!inLab) return;
    out.require(
        {{"LabController.eggObject", inLab->eggObject}, {"LabController.eggSprite", inLab->eggSprite}});
    // A biome that zooBiome left out shows up here, as its list then lacks the ten marks.
    out.requireEach("LabController.biomeStatesSwamp", inLab->biomeStatesSwamp, kLevelSteps);
    out.requireEach("LabController.biomeStatesDesert", inLab->biomeStatesDesert, kLevelSteps);
    out.requireEach("LabController.biomeStatesGrass", inLab->biomeStatesGrass, kLevelSteps);
    out.requireEach("LabController.biomeFxLevelUp", inLab->biomeFxLevelUp, kBiomes);
}

}  // namespace Scenes::SceneMainLab
