// The reward windows and the task widget:
//   UIDailyReward/Info, Days/Day_<1..15> (Frame, FrameToday, FrameBreak, Day, Value, Check, Cross),
//   UIDailyReward/NextReward, BreakText, ButtonWatch (restores a broken streak), ButtonCollect
//   UIPig/Info, Coins, ButtonWatch (X2), ButtonGems (X3, Cost)
//   UIVideoOffer/Coins, Gems, ButtonYes, ButtonNo
//   UICreatureOffer/Creature, ButtonWatch
//   UIInterstitialReward/Reward, ButtonGet
//   UIXMasGift/Gem, ButtonCollect
//   HUD/Task (Progress/Fill), HUD/Task/Info (Description, ProgressBig/Fill, ProgressText, Reward,
//   Coins, Gems, ButtonReward, Complete, Closed, ButtonHide)
#include "scenes/SceneMainRewards.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneMainBalance.h"
#include "ui/hud/UIIngame.h"
#include "ui/rewards/RewardVideoButtonWidget.h"
#include "ui/rewards/UICreatureOffer.h"
#include "ui/rewards/UIDailyReward.h"
#include "ui/rewards/UIDailyRewardWidget.h"
#include "ui/rewards/UIInterstitialReward.h"
#include "ui/rewards/UIPig.h"
#include "ui/rewards/UITask.h"
#include "ui/rewards/UIVideoOffer.h"
#include "ui/rewards/UIXMasGift.h"

namespace Scenes::SceneMainRewards {
namespace {

using Engine::Color;
using Engine::Vector2;
using H = HudUi;

// Shared by videoButton and the plain buttons beside it. videoButton also gives this size to its
// cooldown overlay and time label, so the shade covers the button exactly.
constexpr Vector2 kRowButton{300, 130};
// dayCell centres a row by subtracting 2, the middle index of five columns. A different column
// count needs a different offset there.
constexpr int kDayColumns = 5;
constexpr Vector2 kDayCell{180, 200};
// Cells are 180 wide, so a step of 190 leaves a gap of 10. A full row spans 4 * 190 + 180 = 940,
// which fits the 960 wide "Days" node.
constexpr float kDayStep = 190.0f;

// The four tints are only copied into each day widget by dayCell; nothing here applies them to a
// picture.
constexpr Color kTaken{0.6f, 0.6f, 0.6f, 1.0f};
constexpr Color kCurrent{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color kNext{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBreak{1.0f, 0.3f, 0.3f, 1.0f};

// Adds a centred decorative image and returns its object instead of the Image, because the fields
// it fills are object references. Pass false for inActive when the picture must start hidden.
Engine::Ref<Engine::GameObject> picture(Engine::Transform& inParent, const std::string& inName, Vector2 inPos,
                                        Vector2 inSize, const std::string& inSprite, bool inActive = true) {
    Engine::Image& image = H::image(inParent, inName, H::centre, inPos, inSize, inSprite, inActive);
    // Keeps the picture out of pointer hit tests, so it is not what a tap hits when it lies over a
    // button, as the gem on "ButtonGems" does.
    image.setRaycastTarget(false);
    return H::objectOf(image);
}

// Builds a button with a cooldown display and returns it without a click handler. Each caller
// passes the result to H::onClick with its own window's operation.
Engine::Button& videoButton(Engine::Transform& inParent, const std::string& inName, Vector2 inPos) {
    Engine::Button& button = H::button(inParent, inName, H::centre, inPos, "ui_btn_watch", true, kRowButton);
    // The overlay is a child of the button and starts inactive. The time label is in turn a child
    // of the overlay, so switching the overlay's object shows or hides both.
    Engine::Image& overlay =
        H::image(button.transform(), "Cooldown", H::centre, {0, 0}, kRowButton, "ui_shade", false);
    overlay.setRaycastTarget(false);
    // The widget sits on the button's own object and reaches the overlay and the label only
    // through the two references set here.
    auto& widget = button.gameObject().AddComponent<RewardVideoButtonWidget>();
    widget.cooldownWidget = H::objectOf(overlay);
    widget.cooldownText = H::refOf(H::label(overlay.transform(), "Time", H::centre, {0, 0}, kRowButton, 30));
    return button;
}

// The sprite of a day's reward kind.
std::string daySprite(UIDailyReward::DailyRewardType inType) {
    using T = UIDailyReward::DailyRewardType;
    // A kind without a case of its own falls through to "ui_panel", so a new reward type still
    // gets a cell but shows a plain panel until a case is added.
    switch (inType) {
        case T::gems:
            return "fx_gem";
        case T::coins:
            return "fx_coin";
        case T::creature:
            return "creature_4";
        case T::gemvault:
            return "ui_bubble";
        case T::boosterCommon:
            return "fx_booster";
        case T::goldDna:
            return "fx_gold_dna";
        default:
            return "ui_panel";
    }
}

// Builds one calendar cell and wires its widget. inDay counts from zero and indexes the reward
// table directly, so it must be below the table's size. For inDay 7 the column is 2 and the row 1,
// which gives the name "Day_8" at x 0, y -330.
void dayCell(Engine::Transform& inDays, int inDay) {
    const int column = inDay % kDayColumns;
    const int row = inDay / kDayColumns;
    // Columns 0 to 4 land at x -380, -190, 0, 190 and 380. Rows go down in steps of 220, which
    // leaves 20 between cells 200 high.
    const Vector2 pos{(static_cast<float>(column) - 2.0f) * kDayStep, -static_cast<float>(row) * 220.0f};
    // The name counts from one while the widget's day counts from zero. The extra 110 puts the
    // first row at y -110 and the second at -330, measured from the top anchor.
    auto& cell =
        H::node(inDays, "Day_" + std::to_string(inDay + 1), H::top, {pos.x, pos.y - 110.0f}, kDayCell);
    auto& c = cell.transform();
    auto& w = cell.gameObject().AddComponent<UIDailyRewardWidget>();
    w.day = inDay;
    // The three frames have the same place and size, and only this one starts active. The other
    // two wait for code that switches them on.
    w.frame_in = picture(c, "Frame", {0, 0}, kDayCell, "ui_panel");
    w.frame_ac = picture(c, "FrameToday", {0, 0}, kDayCell, "ui_selected", false);
    w.frame_br = picture(c, "FrameBreak", {0, 0}, kDayCell, "ui_shade", false);
    w.colorTaken = kTaken;
    w.colorCurrent = kCurrent;
    w.colorNext = kNext;
    w.colorBreak = kBreak;
    w.dayText = H::refOf(H::label(c, "Day", H::top, {0, -25}, {170, 45}, 28));
    // The sprite is chosen once, at build time, from the table entry for this day. The image is
    // also kept in the widget, so it can still be changed later.
    Engine::Image& reward =
        H::image(c, "Reward", H::centre, {0, 0}, {80, 80},
                 daySprite(UIDailyReward::table()[static_cast<std::size_t>(inDay)].rewardType));
    reward.setRaycastTarget(false);
    w.rewardImage = H::refOf(reward);
    w.valueText = H::refOf(H::label(c, "Value", H::bottom, {0, 30}, {170, 45}, 30));
    // Both marks start hidden and occupy the same spot, so code that shows one has to keep the
    // other off or they overlap.
    w.checkMark = picture(c, "Check", {50, 50}, {60, 60}, "ui_green", false);
    w.crossMark = picture(c, "Cross", {50, 50}, {60, 60}, "ui_badge", false);
}

// Builds the calendar window and returns it for build to store in the HUD. That stored reference
// matters beyond this window, since windowOf starts from it to find the others.
UIDailyReward& dailyReward(Engine::Transform& w) {
    UIDailyReward& daily = H::window<UIDailyReward>(w, "ui_title_daily_reward");
    auto& t = daily.transform();
    daily.infoText = H::refOf(H::label(t, "Info", H::centre, {0, 490}, {940, 110}, 36));
    auto& days = H::node(t, "Days", H::centre, {0, 90}, {960, 660});
    // require expects the same DAYS count among the children of this node, so cells have to be
    // created under it and nowhere else.
    for (int d = 0; d < UIDailyReward::DAYS; ++d)
        dayCell(days.transform(), d);
    daily.rewardsContainer = H::objectOf(days);
    daily.nextRewardText = H::refOf(H::label(t, "NextReward", H::centre, {0, -280}, {900, 60}, 32));
    daily.breakText = H::objectOf(
        H::caption(t, "BreakText", H::centre, {-230, -350}, {420, 80}, "daily_reward_restore", 30, false));
    // The restore button sits at x -230, straight under "BreakText", while collecting is on the
    // right at x 230. H::onClick returns the button it was given, so it can be wired and kept in
    // one expression.
    Engine::Button& watch =
        H::onClick(videoButton(t, "ButtonWatch", {-230, -445}), daily, &UIDailyReward::onWatchAD);
    // videoButton has no parameter for starting hidden, so the button is switched off once it is
    // wired. The reference stored next lets the window bring it back.
    watch.gameObject().SetActive(false);
    daily.buttonWatchAD = H::objectOf(watch);
    H::onClick(H::button(t, "ButtonCollect", H::centre, {230, -445}, "ui_btn_collect", true, kRowButton),
               daily, &UIDailyReward::OnCollectPressed);
    return daily;
}

// Lays out two ways to multiply the coins: the video with its X2 text at x -220, and the gem
// purchase with its X3 text at x 220. The window is returned because build still needs it for the
// balance values.
UIPig& piggyBank(Engine::Transform& w) {
    UIPig& pig = H::window<UIPig>(w, "ui_title_piggy_bank");
    auto& t = pig.transform();
    pig.infoText = H::refOf(H::label(t, "Info", H::centre, {0, 380}, {900, 200}, 40));
    picture(t, "CoinIcon", {-250, 180}, {110, 110}, "fx_coin");
    pig.coinsEarnedText = H::refOf(H::label(t, "Coins", H::centre, {60, 180}, {500, 120}, 64));
    // Only the click is wired here; the window gets no reference to this button, unlike the daily
    // reward's watch button.
    Engine::Button& watch = H::onClick(videoButton(t, "ButtonWatch", {-220, -100}), pig, &UIPig::OnX2Pressed);
    pig.x2Text = H::refOf(H::label(t, "X2", H::centre, {-220, 20}, {300, 80}, 48));
    (void)watch;
    // The gem icon and the price are children of this button, so they move and hide with it. Only
    // the price label is kept in the window.
    Engine::Button& gems =
        H::onClick(H::button(t, "ButtonGems", H::centre, {220, -100}, "", true, kRowButton), pig,
                   &UIPig::OnX2GemsPressed);
    picture(gems.transform(), "Gem", {-60, 0}, {50, 50}, "fx_gem");
    pig.gemPriceText = H::refOf(H::label(gems.transform(), "Cost", H::centre, {30, 0}, {150, 60}, 40));
    pig.x3Text = H::refOf(H::label(t, "X3", H::centre, {220, 20}, {300, 80}, 48));
    return pig;
}

// Builds the offer and also binds the HUD button that opens it, which is why it needs the HUD. Its
// reference is not stored in the HUD, so require has to find the window by name.
UIVideoOffer& videoOffer(Engine::Transform& w, UIIngame& ui) {
    UIVideoOffer& offer = H::window<UIVideoOffer>(w, "ui_title_video_offer", &UIVideoOffer::CloseWindow);
    auto& t = offer.transform();
    H::caption(t, "Body", H::centre, {0, 380}, {900, 200}, "ui_video_offer_text", 40);
    picture(t, "CoinIcon", {-250, 150}, {100, 100}, "fx_coin");
    offer.coinsText = H::refOf(H::label(t, "Coins", H::centre, {50, 150}, {400, 100}, 56));
    H::caption(t, "Or", H::centre, {0, 40}, {300, 60}, "ui_or", 34);
    picture(t, "GemIcon", {-250, -70}, {100, 100}, "fx_gem");
    offer.gemsText = H::refOf(H::label(t, "Gems", H::centre, {50, -70}, {400, 100}, 56));
    H::onClick(videoButton(t, "ButtonYes", {-200, -300}), offer, &UIVideoOffer::OnYesPressed);
    H::onClick(H::button(t, "ButtonNo", H::centre, {200, -300}, "ui_btn_no_thanks", true, kRowButton), offer,
               &UIVideoOffer::OnNoPressed);
    // The HUD's button has to be set before build runs. With an empty reference, or an object that
    // has no Button, the window is still built but no click is bound to Show.
    if (Engine::GameObject* button = ui.uiVideoOfferButton.get())
        if (auto* b = button->GetComponent<Engine::Button>()) H::onClick(*b, offer, &UIVideoOffer::Show);
    return offer;
}

// Follows videoOffer: it passes CloseWindow to H::window, wires one video button and binds the HUD
// button. The HUD keeps no reference to the result.
UICreatureOffer& creatureOffer(Engine::Transform& w, UIIngame& ui) {
    UICreatureOffer& offer =
        H::window<UICreatureOffer>(w, "ui_title_creature_offer", &UICreatureOffer::CloseWindow);
    auto& t = offer.transform();
    H::caption(t, "Body", H::centre, {0, 380}, {900, 200}, "ui_creature_offer_text", 40);
    // "creature_1" is just the starting picture. The image is kept as evoImage, so the window can
    // put another sprite in its place.
    Engine::Image& creature = H::image(t, "Creature", H::centre, {0, 80}, {300, 300}, "creature_1");
    creature.setRaycastTarget(false);
    offer.evoImage = H::refOf(creature);
    H::onClick(videoButton(t, "ButtonWatch", {0, -250}), offer, &UICreatureOffer::OnWatchPressed);
    // The same condition holds as for the video offer: the HUD's button must already exist here,
    // or Show is left unbound without an error.
    if (Engine::GameObject* button = ui.uiCreatureOfferButton.get())
        if (auto* b = button->GetComponent<Engine::Button>()) H::onClick(*b, offer, &UICreatureOffer::Show);
    return offer;
}

// Builds a window with one amount and one button. The amount label gets no text here and is kept
// as rewardText to be filled in later.
UIInterstitialReward& interstitialReward(Engine::Transform& w) {
    UIInterstitialReward& reward = H::window<UIInterstitialReward>(w, "ui_title_interstitial_reward");
    auto& t = reward.transform();
    H::caption(t, "Body", H::centre, {0, 350}, {900, 200}, "ui_interstitial_reward_text", 40);
    picture(t, "GemIcon", {-120, 100}, {120, 120}, "fx_gem");
    reward.rewardText = H::refOf(H::label(t, "Reward", H::centre, {80, 100}, {240, 120}, 72));
    H::onClick(H::button(t, "ButtonGet", H::centre, {0, -200}, "ui_btn_claim", true, kRowButton), reward,
               &UIInterstitialReward::OnGetButtonPressed);
    return reward;
}

// Builds the gift window; its reference is dropped by build, so require looks it up by name.
UIXMasGift& xmasGift(Engine::Transform& w) {
    UIXMasGift& gift = H::window<UIXMasGift>(w, "ui_title_xmas_gift");
    auto& t = gift.transform();
    H::caption(t, "Body", H::centre, {0, 350}, {900, 200}, "ui_xmas_gift_text", 40);
    picture(t, "Gift", {0, 120}, {200, 200}, "fx_gift");
    // Unlike the gift picture above it, the gem is kept by the window, and require checks that it
    // is set.
    gift.gemObject = picture(t, "Gem", {-60, -70}, {90, 90}, "fx_gem");
    // The amount is a constant, so it is written once at build time and no reference to the label
    // is needed.
    H::label(t, "Gems", H::centre, {80, -70}, {200, 90}, 56, std::to_string(UIXMasGift::GIFT_GEMS));
    H::onClick(H::button(t, "ButtonCollect", H::centre, {0, -280}, "ui_btn_collect", true, kRowButton), gift,
               &UIXMasGift::OnCollectPressed);
    return gift;
}

// The task button on the HUD and the panel it opens; the windows' canvas draws over both.
void task(Engine::Transform& hud) {
    Engine::Button& button = H::button(hud, "Task", H::left, {90, 480}, "ui_title_task", true, {150, 130});
    // The component lives on the HUD button and not on the panel, so it stays on an active object
    // while the panel is hidden. require relies on this when it looks for UITask on "Task".
    UITask& task = button.gameObject().AddComponent<UITask>();
    H::onClick(button, task, &UITask::OnClick);
    auto& b = button.transform();
    task.progressImage = H::refOf(H::bar(b, "Progress", H::bottom, {0, 12}, {130, 18}));
    task.completeImage = picture(b, "Complete", {50, 45}, {40, 40}, "ui_green", false);

    // The panel is a sibling of the button under the HUD and starts hidden. Its own buttons still
    // call the component on the "Task" object.
    Engine::Image& panel = H::image(hud, "TaskInfo", H::centre, {0, 300}, {900, 560}, "ui_window", false);
    auto& p = panel.transform();
    task.taskInfoPanel = H::objectOf(panel);
    H::caption(p, "Title", H::top, {0, -60}, {800, 80}, "ui_title_task", 44);
    task.descriptionText = H::refOf(H::label(p, "Description", H::top, {0, -150}, {820, 90}, 36));
    // Progress is shown twice, by the small bar on the button and by this one with its text on
    // top. Both are separate references, so an update has to set each of them.
    task.progressImageBig = H::refOf(H::bar(p, "ProgressBig", H::top, {0, -240}, {700, 56}));
    task.progressText = H::refOf(H::label(p, "ProgressText", H::top, {0, -240}, {700, 56}, 32));
    H::caption(p, "RewardCaption", H::top, {-150, -330}, {300, 70}, "ui_reward", 34);
    task.rewardText = H::refOf(H::label(p, "Reward", H::top, {60, -330}, {240, 70}, 40));
    // The coin and gem icons share one spot. The coin starts visible and the gem hidden, so a gem
    // reward needs both switched.
    task.rewardCoinsImage = picture(p, "Coins", {220, -50}, {60, 60}, "fx_coin");
    task.rewardGemsImage = picture(p, "Gems", {220, -50}, {60, 60}, "fx_gem", false);
    Engine::Button& reward =
        H::onClick(H::button(p, "ButtonReward", H::bottom, {-200, 80}, "ui_btn_collect", false, {300, 110}),
                   task, &UITask::GetReward);
    task.rewardButton = H::refOf(reward);
    task.closeImage = picture(p, "Closed", {-200, -200}, {50, 50}, "ui_green", false);
    H::onClick(H::button(p, "ButtonHide", H::bottom, {200, 80}, "ui_btn_close", true, {300, 110}), task,
               &UITask::HideInfoPanel);
}

// Finds a window by name among the siblings of the daily reward window and returns its component.
// The result is null when the daily reward is not set, it has no parent, the name is not found or
// the object lacks that component.
template <class W>
const W* windowOf(const UIIngame& ui, const char* inName) {
    // The windows' container, reached through a window the HUD holds (windows start inactive, so a
    // search from the scene root would not see them).
    const UIDailyReward* daily = ui.uiDailyReward.get();
    const Engine::Transform* windows = daily ? daily->transform().parent() : nullptr;
    const Engine::Transform* w = windows ? windows->Find(inName) : nullptr;
    return w ? w->gameObject().GetComponent<W>() : nullptr;
}

}  // namespace

// Builds the windows first and the task widget last. The daily reward, piggy bank and interstitial
// reward are stored in the HUD; the other windows are reachable only by name under inWindows, so
// all of them must share that parent.
void build(Engine::Transform& inHud, Engine::Transform& inWindows, UIIngame& ui) {
    ui.uiDailyReward = H::refOf(dailyReward(inWindows));
    UIPig& pig = piggyBank(inWindows);
    ui.uiPig = H::refOf(pig);
    ui.uiInterstitialReward = H::refOf(interstitialReward(inWindows));
    // The balance step takes both windows at once. The piggy bank is therefore held in a local,
    // and the video offer is built right in the argument.
    SceneMainBalance::applyRewardValues(pig, videoOffer(inWindows, ui));
    creatureOffer(inWindows, ui);
    xmasGift(inWindows);
    // require looks for "Task" starting at the HUD component's own transform, so inHud has to be
    // that same transform.
    task(inHud);
}

// Call this after build. The three windows held by the HUD are checked only if set, while the
// windows found by name and the task report their own presence too. If the daily reward is unset,
// windowOf returns null and the three named windows are reported as absent as well.
void require(SceneBindings& out, const UIIngame& ui) {
    if (const UIDailyReward* d = ui.uiDailyReward.get()) {
        out.require({{"UIDailyReward.infoText", d->infoText},
                     {"UIDailyReward.nextRewardText", d->nextRewardText},
                     {"UIDailyReward.rewardsContainer", d->rewardsContainer},
                     {"UIDailyReward.buttonWatchAD", d->buttonWatchAD},
                     {"UIDailyReward.breakText", d->breakText}});
        // The argument true includes inactive children, which is needed because the windows start
        // inactive. An unset container gives an empty list, which is then held against the
        // expected number of days.
        const auto cells = d->rewardsContainer
                               ? d->rewardsContainer->GetComponentsInChildren<UIDailyRewardWidget>(true)
                               : std::vector<UIDailyRewardWidget*>{};
        // A cell passes only if all eight of its references are set. The day number and the
        // colours are plain values and are not tested.
        out.requireEach("UIDailyReward.days", cells, UIDailyReward::DAYS, [](const UIDailyRewardWidget* c) {
            return c && c->frame_ac && c->frame_in && c->frame_br && c->dayText && c->valueText &&
                   c->rewardImage && c->checkMark && c->crossMark;
        });
    }
    if (const UIPig* p = ui.uiPig.get())
        out.require({{"UIPig.infoText", p->infoText},
                     {"UIPig.coinsEarnedText", p->coinsEarnedText},
                     {"UIPig.gemPriceText", p->gemPriceText},
                     {"UIPig.x2Text", p->x2Text},
                     {"UIPig.x3Text", p->x3Text}});
    if (const UIInterstitialReward* r = ui.uiInterstitialReward.get())
        out.require({{"UIInterstitialReward.rewardText", r->rewardText}});
    // Each field test starts with the pointer, so an absent window gives false for its fields
    // instead of being dereferenced. The creature, gift and task checks below work the same way.
    const auto* video = windowOf<UIVideoOffer>(ui, "UIVideoOffer");
    out.require({{"UIVideoOffer", video != nullptr},
                 {"UIVideoOffer.coinsText", video && video->coinsText},
                 {"UIVideoOffer.gemsText", video && video->gemsText}});
    const auto* creature = windowOf<UICreatureOffer>(ui, "UICreatureOffer");
    out.require({{"UICreatureOffer", creature != nullptr},
                 {"UICreatureOffer.evoImage", creature && creature->evoImage}});
    const auto* gift = windowOf<UIXMasGift>(ui, "UIXMasGift");
    out.require({{"UIXMasGift", gift != nullptr}, {"UIXMasGift.gemObject", gift && gift->gemObject}});
    const Engine::Transform* taskButton = ui.transform().Find("Task");
    const UITask* t = taskButton ? taskButton->gameObject().GetComponent<UITask>() : nullptr;
    out.require({{"UITask", t != nullptr},
                 {"UITask.progressImage", t && t->progressImage},
                 {"UITask.progressImageBig", t && t->progressImageBig},
                 {"UITask.taskInfoPanel", t && t->taskInfoPanel},
                 {"UITask.descriptionText", t && t->descriptionText},
                 {"UITask.rewardText", t && t->rewardText},
                 {"UITask.rewardCoinsImage", t && t->rewardCoinsImage},
                 {"UITask.rewardGemsImage", t && t->rewardGemsImage},
                 {"UITask.progressText", t && t->progressText},
                 {"UITask.completeImage", t && t->completeImage},
                 {"UITask.rewardButton", t && t->rewardButton},
                 {"UITask.closeImage", t && t->closeImage}});
}

}  // namespace Scenes::SceneMainRewards
