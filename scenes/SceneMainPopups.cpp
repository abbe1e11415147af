// The popups, under HUDCommon/Windows, each named as its class:
//   UIMessageNoGems/VaultValue, VaultOffer, ButtonGemVault
//   UIMessageNoRoom/Message
//   UIMessageNoVideoReward/ButtonClaim
//   UIMessageGetReward/Reward, ButtonClaim          UIMessageGetRewardShareLink/Info, ButtonClaim
//   UIMessageAlienNoMerge/Alien1, Alien2, ButtonGo
//   UIMessageSpeedUp/Price, ButtonBuy               UIMessageSpeedUpVideo/ButtonWatch
//   UIMessageRateUs/ButtonRate, ButtonNoThanks, ButtonLater
//   UIMessageRemoteSaveFound/TimePlayed, Coins, Gems, ButtonYes, ButtonNo
//   UIMessageTrophy/List/Era_0 .. Era_6
//   UINewEvo/Creature, Name, Progress, Gems/Value, WorldCurrent, WorldNext, ButtonShare
//   UINewEra/Era_0 .. Era_6, Name, Time            UINewAlien/Alien, Name, Gems/Value, ButtonShare
// and every popup's ButtonClose.
#include "scenes/SceneMainPopups.h"

#include <string>
#include <vector>

#include "game/board/BoardGeometry.h"
#include "game/board/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneMainBalance.h"
#include "scenes/SceneMainQuests.h"
#include "scenes/SceneMainUpgrades.h"
#include "ui/collections/UITrophyWidget.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldIconWidget.h"
#include "ui/popups/UIMessageAlienNoMerge.h"
#include "ui/popups/UIMessageGetReward.h"
#include "ui/popups/UIMessageGetRewardShareLink.h"
#include "ui/popups/UIMessageNoCoins.h"
#include "ui/popups/UIMessageNoGems.h"
#include "ui/popups/UIMessageNoInternet.h"
#include "ui/popups/UIMessageNoRoom.h"
#include "ui/popups/UIMessageNoVideo.h"
#include "ui/popups/UIMessageNoVideoReward.h"
#include "ui/popups/UIMessageQuest.h"
#include "ui/popups/UIMessageRateUs.h"
#include "ui/popups/UIMessageRemoteSaveFound.h"
#include "ui/popups/UIMessageSpeedUp.h"
#include "ui/popups/UIMessageSpeedUpVideo.h"
#include "ui/popups/UIMessageTrophy.h"
#include "ui/popups/UIMessageTutorialBranch.h"
#include "ui/popups/UIMessageTutorialShuttle.h"
#include "ui/popups/UIMessageUpgradeInfo.h"
#include "ui/popups/UINewAlien.h"
#include "ui/popups/UINewEra.h"
#include "ui/popups/UINewEvo.h"
#include "ui/rewards/RewardVideoButtonWidget.h"

namespace Scenes::SceneMainPopups {
namespace {

using Engine::Vector2;
using H = HudUi;
using Object = Engine::Ref<Engine::GameObject>;

// Builds the game scene's popups in code and hands references to them to the HUD. build() runs the
// popup builders; a builder makes a window, adds labels, pictures and buttons under it, wires the
// buttons to the popup's methods and stores references in the popup component's fields. require()
// reads many of those fields back through the HUD and passes them by name to SceneBindings, so
// build() has to come first. A field newly bound in a builder is checked only once it is listed
// there too. The quest and upgrade-info popups are built in sibling namespaces and only attached
// here.
constexpr Vector2 kWideButton{300, 130};
// Sets how many sprite names newAlienPopup() generates, zoo_alien_1 to zoo_alien_9, and the count
// require() expects. Raising it needs a sprite for the added number.
constexpr int kAlienKinds = 9;

// Shared start of the popups here: a titled window carrying component W, plus an optional body
// text. A popup with its own closing method passes it as inClose, as UINewEvo, UINewEra and
// UINewAlien do; the others leave closing to HudUi.
template <class W>
W& window(Engine::Transform& inWindows, const std::string& inTitleKey, const std::string& inBodyKey = "",
          void (W::*inClose)() = nullptr) {
    // A null inClose picks the overload without a handler, so a null member pointer is never
    // passed on as the close action.
    W& w = inClose ? H::window<W>(inWindows, inTitleKey, inClose) : H::window<W>(inWindows, inTitleKey);
    // Without a body key no Body node is made. The popup can then use the space itself:
    // UIMessageNoRoom puts its Message label at this same position and size.
    if (!inBodyKey.empty()) H::caption(w.transform(), "Body", H::centre, {0, 250}, {900, 300}, inBodyKey, 40);
    return w;
}

// A picture that only shows: taps go to what is under it.
Engine::Image& picture(Engine::Transform& inParent, const std::string& inName, Vector2 inPos, Vector2 inSize,
                       const std::string& inSprite, bool inActive = true) {
    Engine::Image& image = H::image(inParent, inName, H::centre, inPos, inSize, inSprite, inActive);
    image.setRaycastTarget(false);
    return image;
}

// The gems a popup pays: a gem and its "+n" under one node.
struct GemLine {
    // The frame is the parent of the gem and the number, so switching it off hides the whole line,
    // while switching off the gem leaves the number.
    Object frame, gem;
    Engine::Ref<Engine::Text> value;
};
// The gem and the number are placed relative to the frame, so inPos moves them together. At {0,
// -170} the gem is centred on x -90 and the number on x 70, both at y -170. The caller copies the
// references it needs into its popup.
GemLine gemLine(Engine::Transform& inParent, Vector2 inPos) {
    auto& frame = H::node(inParent, "Gems", H::centre, inPos, {400, 110});
    GemLine out;
    out.frame = H::objectOf(frame);
    out.gem = H::objectOf(picture(frame.transform(), "Gem", {-90, 0}, {90, 90}, "fx_gem"));
    out.value = H::refOf(H::label(frame.transform(), "Value", H::centre, {70, 0}, {220, 100}, 60));
    return out;
}

// Worlds count from 0 but the sprites from 1: world 0 gives era_icon_1 and world 6 gives
// era_icon_7. Node names such as Era_0 and World_0 keep the zero-based number, so Era_0 shows
// era_icon_1.
std::string eraIcon(int inWorld) {
    return "era_icon_" + std::to_string(inWorld + 1);
}

// One icon per world, stacked on the same spot under one node. They start inactive, so the node
// looks empty until one of them is switched on.
UIWorldIconWidget& worldIcons(Engine::Transform& inParent, const std::string& inName, Vector2 inPos) {
    auto& node = H::node(inParent, inName, H::centre, inPos, {130, 130});
    auto& icons = node.gameObject().AddComponent<UIWorldIconWidget>();
    // Pushed in world order, so an icon's index in worldIcons is its world number. Skipping or
    // reordering an entry would shift the ones after it.
    for (int w = 0; w < BoardGeometry::WORLDS; ++w)
        icons.worldIcons.push_back(H::objectOf(
            picture(node.transform(), "World_" + std::to_string(w), {0, 0}, {120, 120}, eraIcon(w), false)));
    return icons;
}

// Two columns, the vault's value on the left at x -200 and the offer's value on the right at x
// 240, each a fixed caption above a label the popup can fill.
UIMessageNoGems& noGemsPopup(Engine::Transform& inWindows) {
    auto& popup = window<UIMessageNoGems>(inWindows, "ui_msg_no_gems_title", "ui_msg_no_gems_text");
    auto& t = popup.transform();
    H::caption(t, "VaultCaption", H::centre, {-200, 20}, {440, 80}, "ui_msg_no_gems_vault", 38);
    popup.boostDNAValue = H::refOf(H::label(t, "VaultValue", H::centre, {-200, -60}, {440, 90}, 56));
    H::caption(t, "VaultOfferCaption", H::centre, {240, 20}, {440, 80}, "ui_msg_no_gems_vault_offer", 38);
    popup.boostDNAValueOffer = H::refOf(H::label(t, "VaultOffer", H::centre, {240, -60}, {440, 90}, 56));
    picture(t, "Vault", {0, -170}, {160, 90}, "ui_bubble");
    // Gives boostDNAPriceText a label to point at. It is a 10 by 10 box on the centre of the vault
    // picture, with no place of its own in the layout, and require() does not list it.
    popup.boostDNAPriceText = H::refOf(H::label(t, "VaultPrice", H::centre, {0, -170}, {10, 10}, 10));
    // H::onClick returns the button it wired, so one expression makes the button, connects it and
    // binds it. The field holds the button's game object, not its Button component.
    popup.boostDNAButton = H::objectOf(
        H::onClick(H::button(t, "ButtonGemVault", H::centre, {0, -320}, "ui_btn_open", true, kWideButton),
                   popup, &UIMessageNoGems::OnDNABankPressed));
    return popup;
}

// Passes no body key because the text here is not fixed: it goes into a label bound to
// messageText, which the popup can rewrite.
UIMessageNoRoom& noRoomPopup(Engine::Transform& inWindows) {
    auto& popup = window<UIMessageNoRoom>(inWindows, "ui_msg_no_room_title");
    popup.messageText = H::refOf(H::label(popup.transform(), "Message", H::centre, {0, 250}, {900, 300}, 40));
    return popup;
}

// Binds no fields. The component is reached only through the claim button's handler, which is why
// require() has no entry for this popup.
UIMessageNoVideoReward& noVideoRewardPopup(Engine::Transform& inWindows) {
    auto& popup = window<UIMessageNoVideoReward>(inWindows, "ui_msg_no_video_reward_title",
                                                 "ui_msg_no_video_reward_text");
    H::onClick(
        H::button(popup.transform(), "ButtonClaim", H::centre, {0, -250}, "ui_btn_claim", true, kWideButton),
        popup, &UIMessageNoVideoReward::GetRewards);
    return popup;
}

// The price sits left of the middle and the gem right of it, so the two read as one amount. The
// number itself is not set here.
UIMessageSpeedUp& speedUpPopup(Engine::Transform& inWindows) {
    auto& popup = window<UIMessageSpeedUp>(inWindows, "ui_msg_speed_up_title", "ui_msg_speed_up_text");
    auto& t = popup.transform();
    popup.priceText = H::refOf(H::label(t, "Price", H::centre, {-40, 0}, {300, 100}, 60));
    picture(t, "Gem", {110, 0}, {70, 70}, "fx_gem");
    H::onClick(H::button(t, "ButtonBuy", H::centre, {0, -250}, "ui_btn_speed_up", true, kWideButton), popup,
               &UIMessageSpeedUp::OnBuyClicked);
    return popup;
}

// The watch button carries its own cooldown display, and the popup reaches that display through
// rewardWidget.
UIMessageSpeedUpVideo& speedUpVideoPopup(Engine::Transform& inWindows) {
    auto& popup =
        window<UIMessageSpeedUpVideo>(inWindows, "ui_msg_speed_up_title", "ui_msg_speed_up_video_text");
    auto& t = popup.transform();
    popup.videosNumText = H::refOf(H::label(t, "VideosNum", H::centre, {0, 0}, {300, 80}, 40));
    Engine::Button& watch =
        H::onClick(H::button(t, "ButtonWatch", H::centre, {0, -250}, "ui_btn_watch", true, kWideButton),
                   popup, &UIMessageSpeedUpVideo::OnSpeedUpClicked);
    // The widget lives on the button's own object and the overlay is a child of the button, so
    // both move and hide with it.
    auto& cooldown = watch.gameObject().AddComponent<RewardVideoButtonWidget>();
    Engine::Image& busy =
        H::image(watch.transform(), "Cooldown", H::centre, {0, 0}, kWideButton, "ui_shade", false);
    // The overlay has the button's size and starts hidden. The time label is its child, so
    // switching cooldownWidget on or off shows or hides the shade and the time together.
    cooldown.cooldownWidget = H::objectOf(busy);
    cooldown.cooldownText = H::refOf(H::label(busy.transform(), "Time", H::centre, {0, 0}, kWideButton, 40));
    // require() checks this reference but does not look inside the widget, so a missing
    // cooldownWidget or cooldownText would not show up there.
    popup.rewardWidget = H::refOf(cooldown);
    return popup;
}

// The coin is bound as an object beside the reward text, so it can be shown or hidden without
// touching the number.
UIMessageGetReward& rewardPopup(Engine::Transform& inWindows) {
    auto& popup =
        window<UIMessageGetReward>(inWindows, "ui_msg_share_reward_title", "ui_msg_share_reward_text");
    auto& t = popup.transform();
    popup.rewardText = H::refOf(H::label(t, "Reward", H::centre, {-40, 0}, {400, 100}, 60));
    popup.coinsImage = H::objectOf(picture(t, "Coins", {160, 0}, {80, 80}, "fx_coin"));
    H::onClick(H::button(t, "ButtonClaim", H::centre, {0, -250}, "ui_btn_claim", true, kWideButton), popup,
               &UIMessageGetReward::OnGetRewardClick);
    return popup;
}

// The X2 picture is fixed decoration and is not bound; only the info line below it can be changed
// through the popup.
UIMessageGetRewardShareLink& shareLinkPopup(Engine::Transform& inWindows) {
    auto& popup = window<UIMessageGetRewardShareLink>(inWindows, "ui_msg_share_link_reward_title",
                                                      "ui_msg_share_link_reward_text");
    auto& t = popup.transform();
    picture(t, "X2", {0, 40}, {130, 130}, "ui_x2");
    popup.x2InfoText = H::refOf(H::label(t, "Info", H::centre, {0, -90}, {900, 90}, 48));
    H::onClick(H::button(t, "ButtonClaim", H::centre, {0, -250}, "ui_btn_claim", true, kWideButton), popup,
               &UIMessageGetRewardShareLink::OnGetRewardClick);
    return popup;
}

// Both pictures start as zoo_alien_1 merely to have a sprite. They are bound as Image references,
// not objects, so that each can be given its own alien.
UIMessageAlienNoMerge& alienNoMergePopup(Engine::Transform& inWindows) {
    auto& popup =
        window<UIMessageAlienNoMerge>(inWindows, "ui_msg_alien_no_merge_title", "ui_msg_alien_no_merge_text");
    auto& t = popup.transform();
    popup.alienImage = H::refOf(picture(t, "Alien1", {-170, -20}, {200, 200}, "zoo_alien_1"));
    popup.alienImage2 = H::refOf(picture(t, "Alien2", {170, -20}, {200, 200}, "zoo_alien_1"));
    H::onClick(H::button(t, "ButtonGo", H::centre, {0, -250}, "ui_btn_research", true, kWideButton), popup,
               &UIMessageAlienNoMerge::OnGotoPressed);
    return popup;
}

UIMessageRateUs& rateUsPopup(Engine::Transform& inWindows) {
    auto& popup = window<UIMessageRateUs>(inWindows, "ui_msg_rate_us_title", "ui_msg_rate_us_text");
    auto& t = popup.transform();
    // Narrower than kWideButton because three buttons share the row. Their centres are 310 apart,
    // so a width of 280 leaves gaps of 30, where 300 would leave only 10.
    const Vector2 size{280, 130};
    // Rating asks for the in-app review first; the store page opens as well where there is none.
    H::button(t, "ButtonRate", H::centre, {-310, -250}, "ui_btn_rate", true, size)
        .onClick.AddListener([ref = popup.ref<UIMessageRateUs>()] {
            // One tap makes two calls on different objects, hence a lambda in place of H::onClick.
            // Without a GameController this call is skipped and the popup is still told about the
            // tap.
            if (GameController* gc = GameController::instance) gc->showRateUs();
            // The lambda keeps a ref, not the popup's address, and resolves it only after
            // showRateUs() has returned. If the popup is gone by then, nothing is called.
            if (UIMessageRateUs* p = ref.get()) p->OnRateClick();
        });
    H::onClick(H::button(t, "ButtonNoThanks", H::centre, {0, -250}, "ui_btn_no_thanks", true, size), popup,
               &UIMessageRateUs::OnDeclineClick);
    H::onClick(H::button(t, "ButtonLater", H::centre, {310, -250}, "ui_btn_later", true, size), popup,
               &UIMessageRateUs::OnLaterClick);
    return popup;
}

// Shows what the found save holds so the player can choose. Each amount stands 180 to the right of
// its icon: coins from -330 to -150, gems from 70 to 250. Moving one of a pair means moving the
// other.
UIMessageRemoteSaveFound& remoteSavePopup(Engine::Transform& inWindows) {
    auto& popup =
        window<UIMessageRemoteSaveFound>(inWindows, "ui_msg_remote_save_title", "ui_msg_remote_save_text");
    auto& t = popup.transform();
    popup.timePlayedText = H::refOf(H::label(t, "TimePlayed", H::centre, {0, 40}, {900, 80}, 40));
    picture(t, "CoinIcon", {-330, -80}, {70, 70}, "fx_coin");
    popup.coinsValueText = H::refOf(H::label(t, "Coins", H::centre, {-150, -80}, {300, 80}, 40));
    picture(t, "GemIcon", {70, -80}, {60, 60}, "fx_gem");
    popup.gemsValueText = H::refOf(H::label(t, "Gems", H::centre, {250, -80}, {300, 80}, 40));
    H::onClick(H::button(t, "ButtonYes", H::centre, {-200, -300}, "ui_btn_yes"), popup,
               &UIMessageRemoteSaveFound::OnYesPressed);
    H::onClick(H::button(t, "ButtonNo", H::centre, {200, -300}, "ui_btn_no"), popup,
               &UIMessageRemoteSaveFound::OnNoPressed);
    return popup;
}

// One era's row of the trophy list.
void trophyRow(Engine::GameObject& root) {
    // trophyPopup() stores this function as the row template instead of calling it, so it may rely
    // only on the root it is given and has to add every component the row needs.
    auto& row = root.AddComponent<Engine::RectTransform>();
    row.setSizeDelta({880, 120});
    root.AddComponent<Engine::Image>().setSprite("ui_panel");
    auto& widget = root.AddComponent<UITrophyWidget>();
    auto& t = root.transform();
    // A starting sprite only; the sprites for the individual eras are in the popup's eraIcons.
    widget.eraImage = H::refOf(H::image(t, "Era", H::left, {80, 0}, {100, 100}, eraIcon(0)));
    // Made with H::image and not picture(), because picture() anchors to the centre and this icon
    // hangs on the row's left edge. Taps therefore have to be switched off by hand.
    widget.eraImage->setRaycastTarget(false);
    widget.eraNameText = H::refOf(H::label(t, "Name", H::left, {420, 0}, {560, 90}, 40));
    widget.getButton =
        H::objectOf(H::button(t, "ButtonGet", H::right, {-100, 0}, "ui_btn_take", true, {160, 90}));
}

// Prepares an empty list, a row template and the sprite names. No row is created here.
UIMessageTrophy& trophyPopup(Engine::Transform& inWindows) {
    auto& popup = window<UIMessageTrophy>(inWindows, "ui_tab_trophies");
    auto& list = H::node(popup.transform(), "List", H::centre, {0, 20}, {900, 980});
    auto& column = list.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    // With rows 120 high, seven of them and six gaps take 7 * 120 + 6 * 16 = 936 of the list's
    // 980. Larger rows or spacing would soon overrun it.
    column.spacing = 16;
    column.childAlignment = Engine::TextAnchor::UpperCenter;
    popup.shopContainer = H::objectOf(list);
    // The name and the builder for a row. require() tests this template for being set, apart from
    // the plain reference fields.
    popup.trophyWidget = {"Era", trophyRow};
    for (int w = 0; w < UIMessageTrophy::ERAS; ++w)
        popup.eraIcons.push_back(eraIcon(w));
    // A list without keys: an entry is known only by its position, so the order must not change on
    // its own.
    popup.trophyIcons = {"fx_gold_dna", "fx_gem", "fx_booster_epic"};
    return popup;
}

// Celebrates a new creature, with a bar between the current and the next world. It has no body
// text and closes through its own CloseWindow.
UINewEvo& newEvoPopup(Engine::Transform& inWindows) {
    auto& popup = window<UINewEvo>(inWindows, "ui_new_creature", "", &UINewEvo::CloseWindow);
    auto& t = popup.transform();
    // The title was made by window(), so it has to be found again by name to be bound. If the node
    // or its Text is missing, captionText stays unbound, and require() does not list it for this
    // popup.
    if (Engine::Transform* title = t.Find("Title"))
        if (Engine::Text* caption = title->gameObject().GetComponent<Engine::Text>())
            popup.captionText = H::refOf(*caption);
    // Created before the creature and centred on the same point, so that the creature, a later
    // sibling, lies over it. It is larger, 500 against 300, and shows around the edges once
    // switched on.
    popup.newWorldFx = H::objectOf(picture(t, "NewWorldFx", {0, 300}, {500, 500}, "fx_highlight", false));
    popup.evoImage = H::refOf(picture(t, "Creature", {0, 300}, {300, 300}, "creature_1"));
    popup.evoNameText = H::refOf(H::label(t, "Name", H::centre, {0, 110}, {900, 90}, 52));
    // The icons are 130 wide at x -400 and 400 and the bar is 560 wide in the middle, which leaves
    // 400 - 65 - 280 = 55 on either side.
    popup.iconWorldCurrent = H::refOf(worldIcons(t, "WorldCurrent", {-400, -20}));
    popup.progressImage = H::refOf(H::bar(t, "Progress", H::centre, {0, -20}, {560, 50}));
    popup.iconWorldNext = H::refOf(worldIcons(t, "WorldNext", {400, -20}));
    // This popup binds the frame as well, so it can hide the whole gem line; newAlienPopup() binds
    // only the gem and the number.
    const GemLine gems = gemLine(t, {0, -170});
    popup.gemFrame = gems.frame;
    popup.gemObject = gems.gem;
    popup.gemRewardText = gems.value;
    popup.shareButton = H::objectOf(
        H::onClick(H::button(t, "ButtonShare", H::centre, {0, -360}, "ui_btn_share", false, kWideButton),
                   popup, &UINewEvo::OnShareButtonPressed));
    return popup;
}

// The era pictures lie on top of each other and start inactive; showing an era means switching on
// one of them.
UINewEra& newEraPopup(Engine::Transform& inWindows) {
    auto& popup = window<UINewEra>(inWindows, "ui_new_era", "", &UINewEra::CloseWindow);
    auto& t = popup.transform();
    // The index in eraImages is the world number, and require() expects exactly this many entries.
    for (int w = 0; w < BoardGeometry::WORLDS; ++w)
        popup.eraImages.push_back(
            H::objectOf(picture(t, "Era_" + std::to_string(w), {0, 250}, {420, 420}, eraIcon(w), false)));
    popup.eraNameText = H::refOf(H::label(t, "Name", H::centre, {0, -30}, {900, 90}, 56));
    popup.eraTimeText = H::refOf(H::label(t, "Time", H::centre, {0, -130}, {900, 80}, 40));
    return popup;
}

// Laid out like the new-creature popup but without worlds or progress, so the gem line and the
// share button sit higher.
UINewAlien& newAlienPopup(Engine::Transform& inWindows) {
    auto& popup = window<UINewAlien>(inWindows, "ui_new_alien", "", &UINewAlien::CloseWindow);
    auto& t = popup.transform();
    popup.evoImage = H::refOf(picture(t, "Alien", {0, 300}, {300, 300}, "zoo_alien_1"));
    popup.evoNameText = H::refOf(H::label(t, "Name", H::centre, {0, 110}, {900, 90}, 52));
    const GemLine gems = gemLine(t, {0, -40});
    popup.gemObject = gems.gem;
    popup.gemRewardText = gems.value;
    popup.shareButton = H::objectOf(
        H::onClick(H::button(t, "ButtonShare", H::centre, {0, -300}, "ui_btn_share", false, kWideButton),
                   popup, &UINewAlien::OnShareButtonPressed));
    // Names, not pictures: the single Alien image can take its sprite from this list. Kinds count
    // from 0, so entry 0 is zoo_alien_1 and entry 8 is zoo_alien_9.
    for (int kind = 0; kind < kAlienKinds; ++kind)
        popup.evoImages.push_back("zoo_alien_" + std::to_string(kind + 1));
    // Read once, while the popup is built. A later change of the balance value does not reach the
    // popup through this code.
    popup.gemReward = SceneMainBalance::newAlienGemReward();
    return popup;
}

// Whether the component behind `inOwner` is there and has `inField` bound.
template <class C, class R>
bool field(const Engine::Ref<C>& inOwner, R C::*inField) {
    // A popup that is absent counts as unbound instead of being dereferenced. If uiNewEvo were
    // empty, its ten entries in require() would each come out false, under their own names.
    const C* owner = inOwner.get();
    return owner && static_cast<bool>(owner->*inField);
}

}  // namespace

// Fills the HUD's popup fields, each from a window made under the same parent. Popups that are
// only a title and a body come straight from window(); those with more in them have a builder.
void build(Engine::Transform& all, UIIngame& ui) {
    ui.uiMessageNoRoom = H::refOf(noRoomPopup(all));
    ui.uiMessageNoGems = H::refOf(noGemsPopup(all));
    ui.uiMessageNoInternet =
        H::refOf(window<UIMessageNoInternet>(all, "ui_msg_no_internet_title", "ui_msg_no_internet_text"));
    ui.uiMessageNoVideo =
        H::refOf(window<UIMessageNoVideo>(all, "ui_msg_no_video_title", "ui_msg_no_video_text"));
    ui.uiMessageNoVideoReward = H::refOf(noVideoRewardPopup(all));
    ui.uiMessageTutorialBranch = H::refOf(
        window<UIMessageTutorialBranch>(all, "ui_msg_tutorial_branch_title", "ui_msg_tutorial_branch_text"));
    ui.uiMessageTutorialShuttle = H::refOf(window<UIMessageTutorialShuttle>(
        all, "ui_msg_tutorial_shuttle_title", "ui_msg_tutorial_shuttle_text"));
    ui.uiMessageRateUs = H::refOf(rateUsPopup(all));
    ui.uiMessageSpeedUp = H::refOf(speedUpPopup(all));
    ui.uiMessageSpeedUpVideo = H::refOf(speedUpVideoPopup(all));
    ui.uiAlienNoMerge = H::refOf(alienNoMergePopup(all));
    ui.uiMessageGetReward = H::refOf(rewardPopup(all));
    ui.uiMessageGetRewardShareLink = H::refOf(shareLinkPopup(all));
    // Built by its own namespace and attached here; require() hands its checks back to the same
    // namespace.
    ui.uiMessageQuest = H::refOf(SceneMainQuests::popup(all));
    ui.uiMessageTrophy = H::refOf(trophyPopup(all));
    ui.uiMessageUpgradeInfo = H::refOf(SceneMainUpgrades::infoPopup(all));
    ui.uiNewEvo = H::refOf(newEvoPopup(all));
    ui.uiNewEra = H::refOf(newEraPopup(all));
    ui.uiNewAlien = H::refOf(newAlienPopup(all));
    ui.uiMessageRemoteSaveFound = H::refOf(remoteSavePopup(all));

    // Only a bare, inactive node carrying the component, with no title, text or buttons. It exists
    // so that the HUD's uiMessageNoCoins field has something to refer to.
    auto& noCoins = H::node(all, "UIMessageNoCoins", H::centre, {0, 0}, {10, 10}, false);
    ui.uiMessageNoCoins = H::refOf(noCoins.gameObject().AddComponent<UIMessageNoCoins>());
}

// Reads the bindings and changes nothing on the HUD. The names are typed by hand, so renaming a
// field breaks the member pointer at compile time but leaves an outdated string unnoticed.
void require(SceneBindings& out, const UIIngame& hud) {
    // These three are resolved here because they have checks that field() cannot express: a list
    // with one entry per world, a sprite count and a row template.
    const UINewEra* era = hud.uiNewEra.get();
    const UINewAlien* alien = hud.uiNewAlien.get();
    const UIMessageTrophy* trophy = hud.uiMessageTrophy.get();
    out.require({
        {"UIMessageNoRoom.messageText", field(hud.uiMessageNoRoom, &UIMessageNoRoom::messageText)},
        {"UIMessageNoGems.boostDNAValue", field(hud.uiMessageNoGems, &UIMessageNoGems::boostDNAValue)},
        {"UIMessageNoGems.boostDNAValueOffer",
         field(hud.uiMessageNoGems, &UIMessageNoGems::boostDNAValueOffer)},
        {"UIMessageSpeedUp.priceText", field(hud.uiMessageSpeedUp, &UIMessageSpeedUp::priceText)},
        {"UIMessageSpeedUpVideo.rewardWidget",
         field(hud.uiMessageSpeedUpVideo, &UIMessageSpeedUpVideo::rewardWidget)},
        {"UIMessageGetReward.rewardText", field(hud.uiMessageGetReward, &UIMessageGetReward::rewardText)},
        {"UIMessageGetReward.coinsImage", field(hud.uiMessageGetReward, &UIMessageGetReward::coinsImage)},
        {"UIMessageGetRewardShareLink.x2InfoText",
         field(hud.uiMessageGetRewardShareLink, &UIMessageGetRewardShareLink::x2InfoText)},
        {"UIMessageAlienNoMerge.alienImage", field(hud.uiAlienNoMerge, &UIMessageAlienNoMerge::alienImage)},
        {"UIMessageAlienNoMerge.alienImage2", field(hud.uiAlienNoMerge, &UIMessageAlienNoMerge::alienImage2)},
        {"UIMessageRemoteSaveFound.timePlayedText",
         field(hud.uiMessageRemoteSaveFound, &UIMessageRemoteSaveFound::timePlayedText)},
        {"UIMessageRemoteSaveFound.coinsValueText",
         field(hud.uiMessageRemoteSaveFound, &UIMessageRemoteSaveFound::coinsValueText)},
        {"UIMessageRemoteSaveFound.gemsValueText",
         field(hud.uiMessageRemoteSaveFound, &UIMessageRemoteSaveFound::gemsValueText)},
        {"UIMessageTrophy.shopContainer", field(hud.uiMessageTrophy, &UIMessageTrophy::shopContainer)},
        {"UIMessageTrophy.trophyWidget", trophy && static_cast<bool>(trophy->trophyWidget)},
        {"UINewEvo.evoImage", field(hud.uiNewEvo, &UINewEvo::evoImage)},
        {"UINewEvo.evoNameText", field(hud.uiNewEvo, &UINewEvo::evoNameText)},
        {"UINewEvo.progressImage", field(hud.uiNewEvo, &UINewEvo::progressImage)},
        {"UINewEvo.gemFrame", field(hud.uiNewEvo, &UINewEvo::gemFrame)},
        {"UINewEvo.gemObject", field(hud.uiNewEvo, &UINewEvo::gemObject)},
        {"UINewEvo.gemRewardText", field(hud.uiNewEvo, &UINewEvo::gemRewardText)},
        {"UINewEvo.shareButton", field(hud.uiNewEvo, &UINewEvo::shareButton)},
        {"UINewEvo.iconWorldCurrent", field(hud.uiNewEvo, &UINewEvo::iconWorldCurrent)},
        {"UINewEvo.iconWorldNext", field(hud.uiNewEvo, &UINewEvo::iconWorldNext)},
        {"UINewEvo.newWorldFx", field(hud.uiNewEvo, &UINewEvo::newWorldFx)},
        {"UINewEra.eraNameText", field(hud.uiNewEra, &UINewEra::eraNameText)},
        {"UINewEra.eraTimeText", field(hud.uiNewEra, &UINewEra::eraTimeText)},
        {"UINewAlien.evoImage", field(hud.uiNewAlien, &UINewAlien::evoImage)},
        {"UINewAlien.evoNameText", field(hud.uiNewAlien, &UINewAlien::evoNameText)},
        {"UINewAlien.gemObject", field(hud.uiNewAlien, &UINewAlien::gemObject)},
        {"UINewAlien.gemRewardText", field(hud.uiNewAlien, &UINewAlien::gemRewardText)},
        {"UINewAlien.shareButton", field(hud.uiNewAlien, &UINewAlien::shareButton)},
    });
    const auto worlds = static_cast<std::size_t>(BoardGeometry::WORLDS);
    // Skipped without the popup, since there is no list to look at; its absence still shows in the
    // eraNameText and eraTimeText entries above.
    if (era) out.requireEach("UINewEra.eraImages", era->eraImages, worlds);
    // Only the number of names is compared. Whether a sprite exists under each name is not tested
    // here.
    out.require("UINewAlien.evoImages (one per alien kind)",
                alien && alien->evoImages.size() == static_cast<std::size_t>(kAlienKinds));
    // The pointer may be null; the quest check handles that itself.
    SceneMainQuests::require(out, hud.uiMessageQuest.get());
}

}  // namespace Scenes::SceneMainPopups
