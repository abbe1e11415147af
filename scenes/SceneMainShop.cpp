// The creature shop's layout and its two templates, in the HUD canvas's 1080 x 1920 reference pixels.
#include "scenes/SceneMainShop.h"

#include <string>

#include "game/board/BoardGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "ui/rewards/RewardVideoButtonWidget.h"
#include "ui/shops/UIBuyEvo.h"
#include "ui/shops/UIBuyEvoWidget.h"
#include "ui/shops/UIEraDividerWidget.h"

namespace Scenes::SceneMainShop {
namespace {

using Engine::Vector2;
using H = HudUi;

// At 980 the list is 20 wider than a row or a header, so both fit inside it with room to spare.
constexpr float kListWidth = 980.0f;
constexpr Vector2 kRowSize{960.0f, 190.0f};
constexpr Vector2 kHeaderSize{960.0f, 80.0f};

// A picture inside a control that must not take the control's clicks.
Engine::Image& icon(Engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 pos,
                    Vector2 size, const std::string& sprite, bool active = true) {
    Engine::Image& img = H::image(parent, name, anchor, pos, size, sprite, active);
    img.setRaycastTarget(false);
    return img;
}

// Turns the bare root of a template into a panel: the size goes on the root's own rect, and the
// controls added afterwards are anchored to that rect's edges. Both builders call it before they
// add children. The picture takes no clicks.
Engine::Image& background(Engine::GameObject& root, Vector2 size, const std::string& sprite) {
    Engine::RectTransform::of(root).setSizeDelta(size);
    auto& img = root.AddComponent<Engine::Image>();
    img.setSprite(sprite);
    img.setRaycastTarget(false);
    return img;
}

// The coin price: the button is grey and closed while the coins do not reach it.
void coinButton(Engine::Transform& row, UIBuyEvoWidget& widget) {
    // The three buttons of a row hang from its right edge. Taken as centres, the offsets put gems
    // at -140 to -10, coins at -350 to -150 and video at -515 to -365, so changing one width means
    // moving its neighbours.
    Engine::Button& buy = H::button(row, "ButtonBuy", H::right, {-250, 0}, "", true, {200, 150});
    H::onClick(buy, widget, &UIBuyEvoWidget::OnBuyPressed);
    auto& t = buy.transform();
    icon(t, "Coin", H::top, {0, -40}, {56, 56}, "fx_coin");
    // The price is a child of its own beside the coin picture, so the widget can rewrite the
    // number without touching the button.
    widget.evoPriceVal = H::refOf(H::label(t, "Price", H::bottom, {0, 40}, {190, 60}, 30));
    widget.buyButton = H::refOf(buy);
}

// Same pattern as the coin button, but only the price text is handed to the widget. The button
// itself is not stored, so nothing set here lets the widget reach it later.
void gemButton(Engine::Transform& row, UIBuyEvoWidget& widget) {
    Engine::Button& gems = H::button(row, "ButtonBuyGems", H::right, {-75, 0}, "", true, {130, 150});
    H::onClick(gems, widget, &UIBuyEvoWidget::OnBuyGemsPressed);
    auto& t = gems.transform();
    icon(t, "Gem", H::top, {0, -40}, {50, 50}, "fx_gem");
    widget.evoPriceGemVal = H::refOf(H::label(t, "GemPrice", H::bottom, {0, 40}, {120, 60}, 30));
}

// The video button, with the overlay that covers it while the video budget or the ad cooldown runs.
void videoButton(Engine::Transform& row, UIBuyEvoWidget& widget) {
    Engine::Button& video =
        H::button(row, "ButtonVideo", H::right, {-440, 0}, "ui_btn_watch", false, {150, 150});
    H::onClick(video, widget, &UIBuyEvoWidget::OnWatchAdPressed);
    auto& overlay = video.gameObject().AddComponent<RewardVideoButtonWidget>();
    // Made with H::image and not with icon, so its raycast target is not switched off as the
    // icons' are. It has the button's own size and starts inactive.
    Engine::Image& cover =
        H::image(video.transform(), "Cooldown", H::centre, {0, 0}, {150, 150}, "ui_shade", false);
    // The overlay component sits on the button and only refers to the cover, so the object that
    // starts inactive is not the one that carries the component.
    overlay.cooldownWidget = H::objectOf(cover);
    overlay.cooldownText = H::refOf(H::label(cover.transform(), "Time", H::centre, {0, 0}, {150, 60}, 30));
    // This field points at the RewardVideoButtonWidget on the button's object, not at the
    // Engine::Button.
    widget.watchAdButton = H::refOf(overlay);
}

// Builder of the row template: it fills the root it is given and wires the buttons to the widget
// on that same root, so a row's clicks reach its own widget.
void buildRow(Engine::GameObject& root) {
    background(root, kRowSize, "ui_panel");
    auto& t = root.transform();
    auto& widget = root.AddComponent<UIBuyEvoWidget>();
    // The frame is 170 square and the picture 140 on the same centre, which leaves a rim of 15
    // pixels around the picture. The frame starts hidden.
    widget.imgBackEpic = H::objectOf(icon(t, "EpicBack", H::left, {90, 0}, {170, 170}, "ui_selected", false));
    widget.evoImg = H::refOf(icon(t, "Picture", H::left, {90, 0}, {140, 140}, "creature_1"));
    widget.evoNameText = H::refOf(H::label(t, "Name", H::left, {300, 50}, {270, 56}, 32));
    widget.purchasedText = H::refOf(H::label(t, "Purchased", H::left, {260, 0}, {190, 44}, 26));
    widget.evoPurchasedVal = H::refOf(H::label(t, "PurchasedValue", H::left, {400, 0}, {90, 44}, 26, "0"));
    // The income reads as one text: the number ends where the unit begins.
    Engine::Text& income = H::label(t, "Income", H::left, {270, -50}, {180, 44}, 28, "0");
    // The number's box ends at 270 + 90 = 360 and the unit's box begins at 395 - 35 = 360. With
    // right and left alignment the two texts meet there whatever the length of the number.
    income.setAlignment(Engine::TextAnchor::MiddleRight);
    widget.coinsPSText = H::refOf(income);
    Engine::Text& perSecond = H::label(t, "PerSecond", H::left, {395, -50}, {70, 44}, 28);
    perSecond.setAlignment(Engine::TextAnchor::MiddleLeft);
    widget.secondsText = H::refOf(perSecond);
    coinButton(t, widget);
    gemButton(t, widget);
    videoButton(t, widget);
    Engine::GameObject& badge = H::badge(t);
    widget.icoNew = badge.ref();
    widget.icoNewText = H::refOf(H::label(badge.transform(), "Text", H::left, {-60, 0}, {120, 40}, 24));
}

// Builder of the header template. The label is as large as the header, so the name is centred over
// its full width.
void buildHeader(Engine::GameObject& root) {
    background(root, kHeaderSize, "ui_shade");
    auto& header = root.AddComponent<UIEraDividerWidget>();
    header.eraNameText = H::refOf(H::label(root.transform(), "Name", H::centre, {0, 0}, kHeaderSize, 40));
}

// The list: a scroll view whose content grows downwards with its rows.
Engine::ScrollRect& list(Engine::Transform& window) {
    // At y -20 and 880 high the list spans -460 to 420, just under the tabs, whose lower edge is
    // at 425. The scroll buttons begin lower down, at -535.
    return H::scrollList(window, "Scroll", {0, -20}, {kListWidth, 880}, "ui_panel");
}

void tabs(Engine::Transform& window, UIBuyEvo& shop) {
    auto& root = H::node(window, "Tabs", H::centre, {0, 480}, {600, 110}, false);
    // Both arrays are read by branch index, and that index is what OnSwitchButton receives, so
    // their order has to follow the branch numbering. If BRANCHES grew past the three entries, the
    // rest would be null pointers without a compile error.
    const char* names[BoardGeometry::BRANCHES] = {"Tab_Science", "Tab_Culture", "Tab_War"};
    const char* keys[BoardGeometry::BRANCHES] = {"ui_branch_science", "ui_branch_culture", "ui_branch_war"};
    for (int b = 0; b < BoardGeometry::BRANCHES; ++b) {
        // With three branches the centres are -190, 0 and 190. Tabs 180 wide then leave gaps of 10
        // and stay inside the 600 wide container.
        Engine::Button& tab =
            H::button(root.transform(), names[b], H::centre, {-190 + 190.0f * static_cast<float>(b), 0},
                      keys[b], true, {180, 100});
        // The listener keeps a reference that it asks at each press and does nothing when that
        // yields null. The index is copied, since b is gone after the loop.
        tab.onClick.AddListener([ref = shop.ref<UIBuyEvo>(), b] {
            if (UIBuyEvo* s = ref.get()) s->OnSwitchButton(b);
        });
        // Appended in loop order, so the position in branchButtons equals the branch index.
        shop.branchButtons.push_back(H::refOf(tab));
    }
    shop.branchSwitcherContainer = root.gameObject().ref();
}

void scrollButtons(Engine::Transform& window, UIBuyEvo& shop) {
    const std::pair<const char*, const char*> buttons[] = {{"ButtonScrollTop", "ui_btn_scroll_top"},
                                                           {"ButtonScrollBottom", "ui_btn_scroll_bottom"}};
    // The first button stands on the left at -380 and sends position 1, the second on the right at
    // 380 and sends 0.
    for (int i = 0; i < 2; ++i) {
        const auto& [name, key] = buttons[i];
        Engine::Button& b =
            H::button(window, name, H::centre, {i == 0 ? -380.0f : 380.0f, -600}, key, true, {220, 130});
        const int position = i == 0 ? 1 : 0;  // 1 is the list's top
        b.onClick.AddListener([ref = shop.ref<UIBuyEvo>(), position] {
            if (UIBuyEvo* s = ref.get()) s->OnScrollPressed(position);
        });
    }
}

}  // namespace

// The controls are made at once, while buildRow and buildHeader are only stored in the two
// templates and run when an object is made from them.
UIBuyEvo& build(Engine::Transform& windows) {
    UIBuyEvo& shop = H::window<UIBuyEvo>(windows, "ui_title_creature_shop");
    auto& t = shop.transform();
    tabs(t, shop);
    shop.shopContainer = H::refOf(list(t));
    scrollButtons(t, shop);
    shop.buyEvoWidget = {"Row", buildRow};
    shop.eraDividerWidget = {"Era", buildHeader};
    return shop;
}

void require(SceneBindings& out, const UIBuyEvo* shop) {
    // The window is listed itself, so a missing one shows up in the check. Its fields can be read
    // only after the null test.
    out.require("UIIngame.uiBuyEvo", shop != nullptr);
    if (!shop) return;
    out.require({{"UIBuyEvo.shopContainer", shop->shopContainer},
                 {"UIBuyEvo.buyEvoWidget", shop->buyEvoWidget},
                 {"UIBuyEvo.eraDividerWidget", shop->eraDividerWidget},
                 {"UIBuyEvo.branchSwitcherContainer", shop->branchSwitcherContainer}});
    // Passes the expected number of tabs along with the list, which ties the check to the loop in
    // tabs.
    out.requireEach("UIBuyEvo.branchButtons", shop->branchButtons,
                    static_cast<std::size_t>(BoardGeometry::BRANCHES));
}

}  // namespace Scenes::SceneMainShop
