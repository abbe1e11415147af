// The boost windows:
//   UIBoosts/ButtonX2 (Price), X2Info           the x2 income boost: opens UIX2Window
//   UIBoosts/ButtonGemVault (Value, ValueOffer, Price, New)
//   UIBoosts/WarpADInfo, ButtonTimewarpAD        a time warp for a video
//   UIBoosts/ButtonTimewarp1H (Cost), ButtonTimewarp8H (Cost)   time warps for gems
//   UIBoosts/ButtonResetWorld (New)              opens UIResetWorld
//   UIX2Window/Timer, Progress/Fill, WatchInfo, ButtonWatch, GemsInfo, ButtonGems (Cost)
//   UIMergerSpeedup/ButtonGems (Cost), ButtonWatch
//   UIResetWorld/GoldDNA, GoldDNAActive, IncomeBonus, IncomeInfo, WorldResets, ButtonReset,
//   UIResetWorld/Confirm/ButtonConfirm, ButtonCancel
#include "scenes/SceneMainBoosts.h"

#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneMainBalance.h"
#include "ui/boosts/UIBoosts.h"
#include "ui/boosts/UIMergerSpeedup.h"
#include "ui/boosts/UIResetWorld.h"
#include "ui/boosts/UIX2Window.h"
#include "ui/hud/UIIngame.h"
#include "ui/rewards/RewardVideoButtonWidget.h"

namespace Scenes::SceneMainBoosts {
namespace {

using Engine::Vector2;
using H = HudUi;

// Used for the world reset button alone; the other sizes in the boosts window follow kRowButton or
// are given in place.
constexpr Vector2 kWide{520, 150};
constexpr Vector2 kRowButton{300, 130};

// The position counts from the button's centre, and the default size fits inside a kRowButton with
// 10 to spare at each side.
Engine::Text& buttonLabel(Engine::Button& inButton, const std::string& inName, Vector2 inPos, int inFont,
                          Vector2 inSize = {280, 60}) {
    return H::label(inButton.transform(), inName, H::centre, inPos, inSize, inFont);
}

// Takes no clicks, so a press on the gem still reaches the button it decorates.
void gemIcon(Engine::Transform& inParent, Vector2 inPos) {
    H::image(inParent, "Gem", H::centre, inPos, {50, 50}, "fx_gem").setRaycastTarget(false);
}

// A video button with its cooldown overlay.
Engine::Button& videoButton(Engine::Transform& inParent, const std::string& inName, Vector2 inPos,
                            Vector2 inSize) {
    Engine::Button& button = H::button(inParent, inName, H::centre, inPos, "ui_btn_watch", true, inSize);
    // Same size as the button, so it shades the whole face, and inactive at first. It takes no
    // clicks itself, so the button below goes on receiving presses while the shade is shown.
    auto& overlay = H::image(button.transform(), "Cooldown", H::centre, {0, 0}, inSize, "ui_shade", false);
    overlay.setRaycastTarget(false);
    auto& widget = button.gameObject().AddComponent<RewardVideoButtonWidget>();
    widget.cooldownWidget = H::objectOf(overlay);
    // A child of the overlay, so the remaining time appears and disappears together with the
    // shade.
    widget.cooldownText = H::refOf(H::label(overlay.transform(), "Time", H::centre, {0, 0}, inSize, 30));
    // No press handler is attached here; the caller adds the one of its own window to the button
    // it gets back.
    return button;
}

// Lays out the window from top to bottom: x2 income, gem vault, video time warp, two gem time
// warps and the world reset. Unlike the other three windows it hands its own OnHide to H::window.
UIBoosts& boostsWindow(Engine::Transform& w, UIIngame& ui) {
    UIBoosts& boosts = H::window<UIBoosts>(w, "ui_title_boosts", &UIBoosts::OnHide);
    auto& t = boosts.transform();

    // H::onClick returns the button it was given, so creating, wiring and keeping it fit in one
    // expression.
    Engine::Button& x2 = H::onClick(H::button(t, "ButtonX2", H::centre, {260, 440}, "", true, kRowButton),
                                    boosts, &UIBoosts::OnX2BoostPressed);
    boosts.boostX2Button = H::refOf(x2);
    // The button has no caption of its own, so this label is all its text and nearly fills it, 290
    // by 120 within 300 by 130.
    boosts.boostX2PriceText = H::refOf(buttonLabel(x2, "Price", {0, 0}, 26, {290, 120}));
    H::image(t, "X2Icon", H::centre, {-420, 440}, {90, 90}, "ui_x2").setRaycastTarget(false);
    boosts.boostX2InfoText = H::refOf(H::label(t, "X2Info", H::centre, {-110, 440}, {500, 120}, 34));

    // The whole 900 wide row is the button. Its texts are placed from the row's centre and end
    // where the next begins: the offer covers x -60 to 140, the price 140 to 420.
    Engine::Button& vault =
        H::onClick(H::button(t, "ButtonGemVault", H::centre, {0, 240}, "", true, {900, 170}), boosts,
                   &UIBoosts::OnDNABankPressed);
    boosts.boostDNAButton = H::refOf(vault);
    auto& v = vault.transform();
    H::caption(v, "Caption", H::centre, {-220, 40}, {420, 60}, "ui_title_gem_vault", 34);
    gemIcon(v, {-380, -35});
    boosts.boostDNAValue = H::refOf(buttonLabel(vault, "Value", {-220, -35}, 40, {240, 60}));
    boosts.boostDNAValueOffer = H::refOf(buttonLabel(vault, "ValueOffer", {40, -35}, 30, {200, 60}));
    boosts.boostDNAPriceText = H::refOf(buttonLabel(vault, "Price", {280, 0}, 36, {280, 100}));
    // The mark hangs on the vault row itself, so it moves and hides with the row.
    boosts.boostDNANewIco = H::badge(v).ref();

    // This text is a label the window can rewrite, while the gem warps below have captions with
    // fixed keys and keep only their cost.
    boosts.boostTimeWarpADtext = H::refOf(H::label(t, "WarpADInfo", H::centre, {-160, 50}, {560, 130}, 32));
    H::onClick(videoButton(t, "ButtonTimewarpAD", {300, 50}, kRowButton), boosts,
               &UIBoosts::OnTimewarpADPressed);

    // Builds one gem warp row and returns its cost label, which is the only part the window refers
    // to later. The name is the stem for the objects: "Timewarp1H" gives "Timewarp1HIcon",
    // "Timewarp1HInfo" and "ButtonTimewarp1H".
    const auto warpRow = [&](const char* inName, const char* inKey, float inY, void (UIBoosts::*inPress)()) {
        H::image(t, std::string(inName) + "Icon", H::centre, {-420, inY}, {90, 90}, "fx_timewarp")
            .setRaycastTarget(false);
        H::caption(t, std::string(inName) + "Info", H::centre, {-110, inY}, {500, 110}, inKey, 34);
        Engine::Button& b = H::onClick(
            H::button(t, std::string("Button") + inName, H::centre, {260, inY}, "", true, kRowButton), boosts,
            inPress);
        // Gem and cost are shifted to opposite sides, -60 and 30, so that together they look
        // centred on the button.
        gemIcon(b.transform(), {-60, 0});
        return H::refOf(buttonLabel(b, "Cost", {30, 0}, 40, {150, 60}));
    };
    boosts.warp1HCostText =
        warpRow("Timewarp1H", "ui_boost_timewarp_1h", -130, &UIBoosts::OnTimewarp1HPressed);
    // This button's lower edge is at -290 - 65 = -355, exactly the upper edge of the reset button
    // at -430 + 75. Another row would need everything below it moved.
    boosts.warp8HCostText =
        warpRow("Timewarp8H", "ui_boost_timewarp_8h", -290, &UIBoosts::OnTimewarp8HPressed);

    // The press goes to the HUD object, not to this window, because it leads to a different window
    // that the HUD object holds.
    Engine::Button& reset = H::onClick(
        H::button(t, "ButtonResetWorld", H::centre, {0, -430}, "ui_title_world_reset", true, kWide), ui,
        &UIIngame::ShowResetWorldWindow);
    // The mark sits on the reset button, yet its reference belongs to UIBoosts like the vault's.
    boosts.goldDNANewIco = H::badge(reset.transform()).ref();
    return boosts;
}

// Two ways to get the same boost side by side: the video at x -220 and the gems at x 220, each
// with its info text above its button.
UIX2Window& x2Window(Engine::Transform& w) {
    UIX2Window& x2 = H::window<UIX2Window>(w, "ui_title_x2");
    auto& t = x2.transform();
    H::image(t, "X2Icon", H::centre, {0, 400}, {150, 150}, "ui_x2").setRaycastTarget(false);
    x2.progressImage = H::refOf(H::bar(t, "Progress", H::centre, {0, 240}, {760, 70}));
    // Shares the bar's place and size and is created after it, so the time is written over the
    // bar.
    x2.timerText = H::refOf(H::label(t, "Timer", H::centre, {0, 240}, {760, 70}, 40));
    x2.infoWatchText = H::refOf(H::label(t, "WatchInfo", H::centre, {-220, 60}, {420, 100}, 36));
    x2.watchButton = H::refOf(H::onClick(videoButton(t, "ButtonWatch", {-220, -80}, kRowButton), x2,
                                         &UIX2Window::OnAdButtonPressed));
    x2.infoGemsText = H::refOf(H::label(t, "GemsInfo", H::centre, {220, 60}, {420, 100}, 36));
    Engine::Button& gems = H::onClick(H::button(t, "ButtonGems", H::centre, {220, -80}, "", true, kRowButton),
                                      x2, &UIX2Window::OnGemsButtonPressed);
    gemIcon(gems.transform(), {-60, 0});
    x2.gemCostText = H::refOf(buttonLabel(gems, "Cost", {30, 0}, 40, {150, 60}));
    // Both buttons of this window are kept, unlike those of the merger window, so the window can
    // change their state as well as their texts.
    x2.gemsButton = H::refOf(gems);
    return x2;
}

// The same choice between gems and a video as in the x2 window, but the text is a fixed caption,
// so the gem price is the only reference kept.
UIMergerSpeedup& mergerSpeedup(Engine::Transform& w) {
    UIMergerSpeedup& speedup = H::window<UIMergerSpeedup>(w, "ui_title_merger");
    auto& t = speedup.transform();
    H::caption(t, "Body", H::centre, {0, 250}, {900, 300}, "ui_merger_speedup_text", 40);
    Engine::Button& gems =
        H::onClick(H::button(t, "ButtonGems", H::centre, {-200, -150}, "", true, kRowButton), speedup,
                   &UIMergerSpeedup::OnSpeedupGemsPressed);
    gemIcon(gems.transform(), {-60, 0});
    speedup.gemPriceText = H::refOf(buttonLabel(gems, "Cost", {30, 0}, 40, {150, 60}));
    H::onClick(videoButton(t, "ButtonWatch", {200, -150}, kRowButton), speedup,
               &UIMergerSpeedup::OnSpeedupAdPressed);
    return speedup;
}

// The reset takes two presses. The window's button only shows the confirmation, and the reset
// itself hangs on the confirmation's yes button.
UIResetWorld& resetWorld(Engine::Transform& w) {
    UIResetWorld& reset = H::window<UIResetWorld>(w, "ui_title_world_reset");
    auto& t = reset.transform();
    H::caption(t, "Body", H::centre, {0, 400}, {900, 240}, "ui_world_reset_info", 36);
    // Panels behind the rows, so each line reads as a row of its own.
    for (const auto& [name, y, height] :
         {std::tuple{"GoldDNAPanel", 200.0f, 100.0f}, std::tuple{"GoldDNAActivePanel", 90.0f, 100.0f},
          std::tuple{"BonusPanel", -65.0f, 180.0f}})
        H::image(t, name, H::centre, {0, y}, {920, height}, "ui_panel").setRaycastTarget(false);
    H::image(t, "GoldDNAIcon", H::centre, {-330, 200}, {90, 90}, "fx_gold_dna").setRaycastTarget(false);
    H::caption(t, "GoldDNACaption", H::centre, {0, 200}, {480, 80}, "ui_reset_gold_dna_collected", 34);
    // The numbers start as "0", so the row is readable before the window first writes its values.
    reset.goldDNAText = H::refOf(H::label(t, "GoldDNA", H::centre, {330, 200}, {160, 80}, 48, "0"));
    H::caption(t, "GoldDNAActiveCaption", H::centre, {0, 90}, {480, 80}, "ui_reset_gold_dna_active", 34);
    reset.goldDNAActiveText =
        H::refOf(H::label(t, "GoldDNAActive", H::centre, {330, 90}, {160, 80}, 48, "0"));
    // This line and the next share BonusPanel, which covers y 25 to -155. They take 15 to -55 and
    // -75 to -145, so both stay inside with 10 to spare.
    reset.goldDNAIncomeBonusText = H::refOf(H::label(t, "IncomeBonus", H::centre, {0, -20}, {900, 70}, 38));
    reset.goldDNAIncomeInfoText = H::refOf(H::label(t, "IncomeInfo", H::centre, {0, -110}, {900, 70}, 32));
    reset.worldResetsText = H::refOf(H::label(t, "WorldResets", H::centre, {0, -200}, {900, 60}, 32));
    // Wired to ShowConfirmation. Calling OnWorldReset from here would skip the question.
    reset.resetButton = H::refOf(
        H::onClick(H::button(t, "ButtonReset", H::centre, {0, -360}, "ui_btn_reset", true, kRowButton), reset,
                   &UIResetWorld::ShowConfirmation));

    // Over the window's own controls, so only its two buttons take a press while it is shown.
    Engine::Image& confirm = H::image(t, "Confirm", H::centre, {0, 0}, {1080, 1920}, "ui_shade", false);
    // The confirmation's parts are children of the full-screen shade, so they are shown and hidden
    // with it and are placed from its centre.
    auto& c = confirm.transform();
    // The panel takes no clicks, but the shade behind it still does, so a press beside the two
    // buttons does not reach the window's controls underneath.
    H::image(c, "Panel", H::centre, {0, 0}, {900, 600}, "ui_window").setRaycastTarget(false);
    H::caption(c, "Question", H::centre, {0, 120}, {820, 260}, "ui_reset_confirm", 40);
    H::onClick(H::button(c, "ButtonConfirm", H::centre, {-200, -170}, "ui_btn_yes", true, kRowButton), reset,
               &UIResetWorld::OnWorldReset);
    H::onClick(H::button(c, "ButtonCancel", H::centre, {200, -170}, "ui_btn_cancel", true, kRowButton), reset,
               &UIResetWorld::HideConfirmation);
    // Kept as an object, since the shade, question and buttons are switched as one.
    reset.confirmPanel = H::objectOf(confirm);
    return reset;
}

}  // namespace

// Creates the four windows under one parent and stores them in the HUD object, which is also where
// require looks for them.
void build(Engine::Transform& inWindows, UIIngame& ui) {
    UIBoosts& boosts = boostsWindow(inWindows, ui);
    UIX2Window& x2 = x2Window(inWindows);
    UIMergerSpeedup& merger = mergerSpeedup(inWindows);
    // Comes after the three windows it fills, because it needs them all at once. The reset window
    // has no price and is not part of it.
    SceneMainBalance::applyBoostPrices(boosts, x2, merger);
    ui.uiBoosts = H::refOf(boosts);
    ui.uIX2Window = H::refOf(x2);
    ui.uiMergerSpeedup = H::refOf(merger);
    ui.uiResetWorld = H::refOf(resetWorld(inWindows));
}

// Lists what each window needs for the binding check. A window the HUD object does not hold adds
// no entries here, so these lists speak only about the contents of windows that are present.
void require(SceneBindings& out, const UIIngame& ui) {
    if (const UIBoosts* b = ui.uiBoosts.get())
        out.require({{"UIBoosts.boostX2Button", b->boostX2Button},
                     {"UIBoosts.boostX2PriceText", b->boostX2PriceText},
                     {"UIBoosts.boostX2InfoText", b->boostX2InfoText},
                     {"UIBoosts.boostDNAButton", b->boostDNAButton},
                     {"UIBoosts.boostDNAValue", b->boostDNAValue},
                     {"UIBoosts.boostDNAValueOffer", b->boostDNAValueOffer},
                     {"UIBoosts.boostDNAPriceText", b->boostDNAPriceText},
                     {"UIBoosts.boostDNANewIco", b->boostDNANewIco},
                     {"UIBoosts.boostTimeWarpADtext", b->boostTimeWarpADtext},
                     {"UIBoosts.warp1HCostText", b->warp1HCostText},
                     {"UIBoosts.warp8HCostText", b->warp8HCostText},
                     {"UIBoosts.goldDNANewIco", b->goldDNANewIco}});
    if (const UIX2Window* x = ui.uIX2Window.get())
        out.require({{"UIX2Window.timerText", x->timerText},
                     {"UIX2Window.progressImage", x->progressImage},
                     {"UIX2Window.gemCostText", x->gemCostText},
                     {"UIX2Window.infoWatchText", x->infoWatchText},
                     {"UIX2Window.infoGemsText", x->infoGemsText},
                     {"UIX2Window.watchButton", x->watchButton},
                     {"UIX2Window.gemsButton", x->gemsButton}});
    // The gem price is the one field that mergerSpeedup sets, so it is the one entry. A reference
    // added to a builder above needs a line in its window's list.
    if (const UIMergerSpeedup* m = ui.uiMergerSpeedup.get())
        out.require({{"UIMergerSpeedup.gemPriceText", m->gemPriceText}});
    // Covers the values the window rewrites, the reset button and the confirmation; the captions
    // with fixed keys have no reference to check.
    if (const UIResetWorld* r = ui.uiResetWorld.get())
        out.require({{"UIResetWorld.goldDNAActiveText", r->goldDNAActiveText},
                     {"UIResetWorld.goldDNAIncomeBonusText", r->goldDNAIncomeBonusText},
                     {"UIResetWorld.goldDNAIncomeInfoText", r->goldDNAIncomeInfoText},
                     {"UIResetWorld.resetButton", r->resetButton},
                     {"UIResetWorld.goldDNAText", r->goldDNAText},
                     {"UIResetWorld.confirmPanel", r->confirmPanel},
                     {"UIResetWorld.worldResetsText", r->worldResetsText}});
}

}  // namespace Scenes::SceneMainBoosts
