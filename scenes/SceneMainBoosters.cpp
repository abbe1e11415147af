/*
 * Builds the tab of the collections window where booster packs are bought and opened and their
 * loot is revealed, and lists its references for the binding check. build adds one panel
 * component, gives it its prices and a shared dissolve material, then lets four helpers create the
 * controls and store them in the panel's fields. Presses go the other way, from a button to a
 * method of the panel or of its info widget. The helpers run from back to front, with the reveal
 * last so that it lies over the rest. require reads the same fields later, so a field added to a
 * helper needs its own entry there to be checked.
 */
#include "scenes/SceneMainBoosters.h"

#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneMainBalance.h"
#include "ui/boosters/UIBoosterPackWidget.h"
#include "ui/boosters/UILootWidget.h"
#include "ui/boosters/UIPanelBoosters.h"
#include "ui/collections/UICollections.h"
#include "ui/hud/UIButtonInfoWidget.h"

namespace Scenes::SceneMainBoosters {
namespace {

using Engine::Vector2;
using H = HudUi;

// Sizes in the canvas's reference pixels; the window's title sits at y 600 and its close button at
// y -600, so the content stays between them.
constexpr Vector2 kPackSize{360, 420};
// The pack container and both arrows are centred on this height, so they move together.
constexpr float kPackY = 230;
// The open button, the row of buy buttons and the lock all sit at this height, one on top of
// another, so what the player sees depends on which of them the panel leaves active.
constexpr float kButtonsY = -90;
constexpr Vector2 kBuyButton{420, 130};
constexpr Vector2 kLootSize{240, 280};
constexpr float kLootY = -150;
// Centres are 260 apart and a slot is 240 wide, which leaves 20 between neighbours. A wider slot
// needs new centres, and the loop in reveal needs one entry here for each slot after the skin.
constexpr float kLootX[] = {-390, -130, 130, 390};

// A picture that must not take the clicks of what is under it.
Engine::Image& picture(Engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size,
                       const std::string& sprite, bool active = true) {
    Engine::Image& img = H::image(parent, name, H::centre, pos, size, sprite, active);
    img.setRaycastTarget(false);
    return img;
}

// Fills the root object that the panel's prototype hands over. The widget finds its parts through
// the fields set here, not by name, so a part that is not stored stays out of its reach.
void buildPack(Engine::GameObject& root, const std::shared_ptr<Engine::Material>& dissolve) {
    Engine::RectTransform::of(root).setSizeDelta(kPackSize);
    auto& t = root.transform();
    UIBoosterPackWidget& pack = root.AddComponent<UIBoosterPackWidget>();
    Engine::Image& common = picture(t, "Common", {0, 0}, kPackSize, "fx_booster");
    // Common and epic art share one material object, so a single change of _Dissolve affects both
    // pictures, and likewise those of other packs built from the same prototype.
    common.setMaterial(dissolve);
    pack.imgCommon = H::refOf(common);
    // Same place and size as the common picture but created after it and inactive, so switching it
    // on covers the common art.
    Engine::Image& epic = picture(t, "Epic", {0, 0}, kPackSize, "fx_booster_epic", false);
    epic.setMaterial(dissolve);
    pack.imgEpic = H::objectOf(epic);
    // At 420 by 480 the effect reaches 30 past the pack on every side, which keeps its rim visible
    // around the art.
    pack.openFx =
        H::objectOf(picture(t, "OpenFx", {0, 0}, {kPackSize.x + 60, kPackSize.y + 60}, "ui_selected", false));
    // The centre lands at (160, 190), 20 in from the pack's upper right corner. With a half size
    // of 45 the badge sticks out 25 past both edges.
    Engine::Image& counter =
        picture(t, "Counter", {kPackSize.x / 2 - 20, kPackSize.y / 2 - 20}, {90, 90}, "ui_badge");
    pack.counter = H::objectOf(counter);
    pack.textCounter = H::refOf(H::label(counter.transform(), "Count", H::centre, {0, 0}, {90, 90}, 36, "0"));
    // The opening state takes its length from the panel's own dissolve constant, so animation and
    // dissolve stay equally long when that constant changes, and it names the idle state as the
    // one to follow.
    pack.animator = H::refOf(root.AddComponent<Engine::Animator>(std::vector<Engine::AnimatorState>{
        {"BoosterPack_Idle", 1.0f, true, ""},
        {"BoosterPack_Open", UIPanelBoosters::DISSOLVE_SECONDS, false, "BoosterPack_Idle"}}));
}

// The question mark shows a bubble and a press on the bubble hides it again, both through the info
// widget. The panel itself only keeps a reference to that widget.
void info(UIPanelBoosters& panel, Engine::Transform& t) {
    Engine::Button& button = H::button(t, "ButtonInfo", H::centre, {430, 470}, "", true, {90, 90});
    H::label(button.transform(), "Mark", H::centre, {0, 0}, {90, 90}, 48, "?");
    UIButtonInfoWidget& widget = button.gameObject().AddComponent<UIButtonInfoWidget>();
    // Spans y 240 to 420, across the upper part of the pack, and is created after the carousel so
    // that it lies over it. It starts inactive.
    Engine::Image& bubble = H::image(t, "InfoPanel", H::centre, {0, 330}, {900, 180}, "ui_panel", false);
    widget.infoFrameText = H::refOf(H::label(bubble.transform(), "Text", H::centre, {0, 0}, {860, 160}, 30));
    widget.infoPanel = H::objectOf(bubble);
    H::onClick(button, widget, &UIButtonInfoWidget::OnInfoShow);
    // The bubble gets a Button of its own, so it has to keep taking clicks. That is why it is made
    // with H::image and not with picture, which would turn them off.
    H::onClick(bubble.gameObject().AddComponent<Engine::Button>(), widget, &UIButtonInfoWidget::OnInfoHide);
    panel.infoWidget = H::refOf(widget);
}

void carousel(UIPanelBoosters& panel, Engine::Transform& t) {
    panel.boosterTypeText = H::refOf(H::label(t, "TypeName", H::centre, {0, 470}, {700, 70}, 44));
    panel.boosterContainer = H::objectOf(H::node(t, "Boosters", H::centre, {0, kPackY}, kPackSize));
    for (const auto& [name, mark, dir] :
         {std::tuple{"ButtonPrev", "<", -1}, std::tuple{"ButtonNext", ">", 1}}) {
        // The direction gives both the side and the step: -1 puts the arrow at x -420 and passes
        // -1 to the panel, 1 does the same on the right.
        Engine::Button& arrow =
            H::button(t, name, H::centre, {static_cast<float>(dir) * 420, kPackY}, "", true, {110, 110});
        H::label(arrow.transform(), "Mark", H::centre, {0, 0}, {110, 110}, 56, mark);
        // The loop's names end with each pass, so the listener holds its own copies. The reference
        // is looked up at each press, and a press does nothing when it gives null.
        arrow.onClick.AddListener([ref = H::refOf(panel), d = dir] {
            if (UIPanelBoosters* p = ref.get()) p->OnButtonPressed(d);
        });
    }
}

// A buy button: its caption over the price in gems.
Engine::Button& buyButton(Engine::Transform& parent, const std::string& name, float x,
                          Engine::Ref<Engine::Text>& outCaption, Engine::Ref<Engine::Text>& outPrice) {
    // Created without a caption of its own, because two labels share its face. Both go out through
    // the reference parameters, so the caller decides which fields receive them.
    Engine::Button& button = H::button(parent, name, H::centre, {x, 0}, "", true, kBuyButton);
    auto& b = button.transform();
    outCaption = H::refOf(H::label(b, "Caption", H::centre, {0, 28}, {400, 50}, 30));
    picture(b, "Gem", {-60, -30}, {44, 44}, "fx_gem");
    outPrice = H::refOf(H::label(b, "Price", H::centre, {30, -30}, {160, 50}, 32));
    return button;
}

void buttons(UIPanelBoosters& panel, Engine::Transform& t) {
    Engine::Button& open =
        H::button(t, "ButtonOpen", H::centre, {0, kButtonsY}, "ui_btn_open", true, kBuyButton);
    H::onClick(open, panel, &UIPanelBoosters::OnOpenPressed);
    panel.openBoosterButton = H::objectOf(open);

    auto& buy = H::node(t, "BuyButtons", H::centre, {0, kButtonsY}, {1000, 140});
    panel.buyBoosterButton = H::objectOf(buy);
    // The single pack goes to x -230 and the ten to 230. At 420 wide they span -440 to -20 and 20
    // to 440, with 40 between them.
    for (const int count : {1, 10}) {
        const bool one = count == 1;
        // Both branches of each choice name a panel field of the same type, so the result is the
        // field itself and buyButton writes straight into it. A branch of another type would break
        // that.
        Engine::Button& button =
            buyButton(buy.transform(), "ButtonBuy" + std::to_string(count), one ? -230 : 230,
                      one ? panel.boosterCostInfoText : panel.boosterCost10InfoText,
                      one ? panel.boosterCostText : panel.boosterCost10Text);
        button.onClick.AddListener([ref = H::refOf(panel), count] {
            if (UIPanelBoosters* p = ref.get()) p->OnBuyPressed(count);
        });
    }

    Engine::Image& lock = H::image(t, "Lock", H::centre, {0, kButtonsY}, {700, 130}, "ui_shade", false);
    H::caption(lock.transform(), "Caption", H::centre, {0, 0}, {680, 120}, "up_locked", 40);
    // Kept as an object rather than an image, so that switching it also switches the caption
    // inside.
    panel.buyBoosterLock = H::objectOf(lock);

    Engine::Button& store = H::button(t, "ButtonStorePack", H::centre, {0, -270}, "", false, {760, 110});
    // Measured from the left edge the title covers 20 to 480 of the button's 760, and the price,
    // measured from the right edge, covers 510 to 750.
    H::caption(store.transform(), "Title", H::left, {250, 0}, {460, 100}, "offer_name_boosters_pack", 30);
    panel.storeBoosterPriceText =
        H::refOf(H::label(store.transform(), "Price", H::right, {-130, 0}, {240, 100}, 32));
    H::onClick(store, panel, &UIPanelBoosters::OnStorePressed);
    panel.storeBoosterButton = H::objectOf(store);
}

// A slot of the reveal; its picture shows only for what has one (the skin always).
UILootWidget& lootEntry(Engine::Transform& parent, int index, Vector2 pos, Vector2 size) {
    Engine::Image& frame = picture(parent, "Loot_" + std::to_string(index), pos, size, "ui_panel");
    auto& t = frame.transform();
    UILootWidget& entry = frame.gameObject().AddComponent<UILootWidget>();
    // The art is a square 80 narrower than the slot, with its top 20 below the frame's top. A 240
    // by 280 slot gets 160 at y 40, the 420 by 470 skin gets 340 at y 45.
    const float art = size.x - 80;
    entry.lootImg =
        H::refOf(picture(t, "Picture", {0, size.y / 2 - art / 2 - 20}, {art, art}, "creature_1", index == 0));
    entry.lootNameText =
        H::refOf(H::label(t, "Name", H::centre, {0, -size.y / 2 + 45}, {size.x - 10, 50}, 28));
    return entry;
}

void reveal(UIPanelBoosters& panel, Engine::Transform& t) {
    // Leaves the window's close button free: closing keeps the items, which wait in the saved record.
    Engine::Image& shade = H::image(t, "Rewards", H::centre, {0, 20}, {1000, 1040}, "ui_window", false);
    // Slot positions below are relative to this shade, whose centre is at y 20. It covers y -500
    // to 540, between the close button at -600 and the title at 600.
    auto& r = shade.transform();
    UILootWidget& skin = lootEntry(r, 0, {0, 230}, {420, 470});
    skin.coinIncomeText = H::refOf(H::label(skin.transform(), "Income", H::centre, {0, -120}, {400, 44}, 28));
    panel.lootWidgets[0] = H::refOf(skin);
    // Slot 0 is the skin, so these start at 1 and take their centre from kLootX[k - 1]: slot 1
    // sits at -390, slot 4 at 390.
    for (int k = 1; k <= 4; ++k) {
        UILootWidget& entry = lootEntry(r, k, {kLootX[k - 1], kLootY}, kLootSize);
        auto& e = entry.transform();
        const Vector2 at{0, 30};
        // The five icons are stacked at one point and all start inactive, so the slot shows
        // nothing but its frame and name until one is switched on.
        entry.imgGoldDNA = H::objectOf(picture(e, "GoldDNA", at, {130, 130}, "fx_gold_dna", false));
        entry.imgGems = H::objectOf(picture(e, "Gems", at, {130, 130}, "fx_gem", false));
        entry.imgGold = H::objectOf(picture(e, "Coins", at, {130, 130}, "fx_coin", false));
        entry.imgX2 = H::objectOf(picture(e, "X2", at, {130, 130}, "ui_x2", false));
        entry.imgBooster = H::objectOf(picture(e, "Booster", at, {110, 130}, "fx_booster", false));
        panel.lootWidgets[static_cast<std::size_t>(k)] = H::refOf(entry);
    }
    Engine::Button& take = H::button(r, "ButtonTake", H::centre, {0, -420}, "ui_btn_take", false, kBuyButton);
    H::onClick(take, panel, &UIPanelBoosters::OnTakePressed);
    panel.getRewardsButton = H::objectOf(take);
    panel.rewardsContainer = H::objectOf(shade);
}

}  // namespace

UIPanelBoosters& build(UICollections& collections) {
    auto& root = H::stretched(collections.transform(), "PanelBoosters");
    UIPanelBoosters& panel = root.gameObject().AddComponent<UIPanelBoosters>();
    auto& t = root.transform();
    SceneMainBalance::applyBoosterPrices(panel);
    panel.boosterDissolveMaterial = std::make_shared<Engine::Material>(
        "BoosterDissolve", std::initializer_list<std::pair<const std::string, float>>{{"_Dissolve", 0.0f}});
    // The lambda copies the shared pointer, so the material has to exist before this line. Created
    // later, the packs would be given a null material.
    panel.boosterPrototype = {"Booster", [material = panel.boosterDissolveMaterial](
                                             Engine::GameObject& pack) { buildPack(pack, material); }};
    carousel(panel, t);
    info(panel, t);
    buttons(panel, t);
    reveal(panel, t);
    collections.icoNewEvopedia = H::badge(collections.transform()).ref();
    return panel;
}

void require(SceneBindings& out, const UICollections* collections) {
    // A null window and a window without the panel both end as null here, which is reported as one
    // failed entry instead of being dereferenced below.
    const UIPanelBoosters* p =
        collections ? collections->gameObject().GetComponentInChildren<UIPanelBoosters>(true) : nullptr;
    out.require("UICollections.UIPanelBoosters", p != nullptr);
    if (!p) return;
    out.require({{"UICollections.icoNewEvopedia", collections->icoNewEvopedia},
                 {"UIPanelBoosters.boosterContainer", p->boosterContainer},
                 {"UIPanelBoosters.rewardsContainer", p->rewardsContainer},
                 {"UIPanelBoosters.openBoosterButton", p->openBoosterButton},
                 {"UIPanelBoosters.buyBoosterButton", p->buyBoosterButton},
                 {"UIPanelBoosters.buyBoosterLock", p->buyBoosterLock},
                 {"UIPanelBoosters.boosterCostText", p->boosterCostText},
                 {"UIPanelBoosters.boosterCostInfoText", p->boosterCostInfoText},
                 {"UIPanelBoosters.boosterCost10Text", p->boosterCost10Text},
                 {"UIPanelBoosters.boosterCost10InfoText", p->boosterCost10InfoText},
                 {"UIPanelBoosters.getRewardsButton", p->getRewardsButton},
                 {"UIPanelBoosters.boosterPrototype", p->boosterPrototype},
                 {"UIPanelBoosters.boosterTypeText", p->boosterTypeText},
                 {"UIPanelBoosters.boosterDissolveMaterial", p->boosterDissolveMaterial},
                 {"UIPanelBoosters.infoWidget", p->infoWidget},
                 {"UIPanelBoosters.storeBoosterButton", p->storeBoosterButton},
                 {"UIPanelBoosters.storeBoosterPriceText", p->storeBoosterPriceText}});
    out.requireEach("UIPanelBoosters.lootWidgets", p->lootWidgets, p->lootWidgets.size(),
                    [](const Engine::Ref<UILootWidget>& entry) {
                        return entry && entry->lootImg && entry->lootNameText;
                    });
    // Starts at 1 because the skin's slot is built without these five icons.
    for (std::size_t k = 1; k < p->lootWidgets.size(); ++k) {
        const UILootWidget* e = p->lootWidgets[k].get();
        out.require("UIPanelBoosters.lootWidgets[" + std::to_string(k) + "] icons",
                    e && e->imgGoldDNA && e->imgGems && e->imgGold && e->imgX2 && e->imgBooster);
    }
    out.require("UILootWidget.coinIncomeText (skin)", p->lootWidgets[0] && p->lootWidgets[0]->coinIncomeText);
    // A price of zero or less counts as not set, which shows up here if build no longer calls
    // applyBoosterPrices.
    out.require({{"UIPanelBoosters.priceCommon", p->priceCommon > 0},
                 {"UIPanelBoosters.priceEpic", p->priceEpic > 0},
                 {"UIPanelBoosters.priceCommon10", p->priceCommon10 > 0},
                 {"UIPanelBoosters.priceEpic10", p->priceEpic10 > 0}});
}

}  // namespace Scenes::SceneMainBoosters
