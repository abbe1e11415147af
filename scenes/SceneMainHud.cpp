/*
 * Builds the game scene's HUD on three canvases, one for the board, one for the zoo and one for
 * the windows shared by both, and binds the controls to a single UIIngame component. Control flows
 * from build through one function per screen region, then into the builders of the windows, which
 * receive the canvases' nodes and that component. Buttons are made before the windows they open,
 * so their clicks go through UIIngame or look up their target at the moment of the tap. The
 * binding check walks the same references afterwards and passes the windows on to the check of the
 * builder that made them.
 */
#include "scenes/SceneMainHud.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "features/zoo/ZooGeometry.h"
#include "game/board/BoardGeometry.h"
#include "game/board/ComboLine.h"
#include "game/board/GameController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneMainBoosters.h"
#include "scenes/SceneMainBoosts.h"
#include "scenes/SceneMainCheats.h"
#include "scenes/SceneMainCollections.h"
#include "scenes/SceneMainCombo.h"
#include "scenes/SceneMainGemShop.h"
#include "scenes/SceneMainLab.h"
#include "scenes/SceneMainPopups.h"
#include "scenes/SceneMainRewards.h"
#include "scenes/SceneMainSettings.h"
#include "scenes/SceneMainShop.h"
#include "scenes/SceneMainShuttle.h"
#include "scenes/SceneMainTemplates.h"
#include "scenes/SceneMainUpgrades.h"
#include "ui/boosts/UIBoostX2.h"
#include "ui/boosts/UIBoosts.h"
#include "ui/boosts/UIMergerSpeedup.h"
#include "ui/boosts/UIResetWorld.h"
#include "ui/boosts/UIX2Window.h"
#include "ui/collections/UICollections.h"
#include "ui/collections/UIEvoPedia.h"
#include "ui/hud/FXGetSkinWidget.h"
#include "ui/hud/UIBranchSwitcher.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UISafeArea.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/hud/World3Elements.h"
#include "ui/rewards/UIDailyReward.h"
#include "ui/rewards/UIInterstitialReward.h"
#include "ui/rewards/UIPig.h"
#include "ui/settings/UIPrivacyCCPA.h"
#include "ui/settings/UISettings.h"
#include "ui/shops/UIBuyEvo.h"
#include "ui/shops/UIDnaBankPanelWidget.h"
#include "ui/shops/UIGemShop.h"
#include "ui/shops/UIGemVault.h"
#include "ui/shuttle/UIShuttle.h"
#include "ui/upgrades/UIUpgrade.h"

namespace Scenes::SceneMainHud {
namespace {

using Engine::Vector2;
using H = HudUi;
using Object = Engine::Ref<Engine::GameObject>;

// The side column steps by 160, so a height of 130 leaves 30 between two buttons.
constexpr Vector2 kSideButton{150.0f, 130.0f};

// The branch switcher's tabs, in the order of the branch numbers the switcher takes.
struct BranchTab {
    // The first string becomes the name of the tab's node, the second is the caption key given to
    // the button.
    const char* name;
    const char* key;
};
// The position in this array is the number passed to OnSwitchButton, so reordering the entries
// changes which branch a tab selects. Its size is also the count that the binding check expects.
constexpr std::array<BranchTab, 3> kBranches{
    {{"Science", "ui_branch_science"}, {"Culture", "ui_branch_culture"}, {"War", "ui_branch_war"}}};

void counters(Engine::Transform& hud, UIIngame& ui) {
    // Positions are the centres of the nodes: 260 high at y -130, the shade is flush with the top
    // edge and ends at -260. The panel, 200 high at -110, lies inside it from -10 to -210, and the
    // spawn timer below reaches from -227 to -263.
    ui.upperPanelImageBlack =
        H::objectOf(H::image(hud, "TopPanelBlack", H::top, {0, -130}, {1080, 260}, "ui_shade"));
    Engine::Image& panel = H::image(hud, "TopPanel", H::top, {0, -110}, {1060, 200}, "ui_panel");
    ui.upperPanel = H::objectOf(panel);
    auto& t = panel.transform();
    ui.coinObject = H::objectOf(H::image(t, "CoinIcon", H::left, {70, 30}, {80, 80}, "fx_coin"));
    // The amounts are bound as texts because their content changes, the icons as objects. Each
    // amount reads "0" until its first update.
    ui.coinsValueText = H::refOf(H::label(t, "Coins", H::left, {330, 30}, {480, 80}, 56, "0"));
    ui.coinsPSValueText = H::refOf(H::label(t, "CoinsPS", H::left, {330, -45}, {480, 60}, 34, "0"));
    ui.gemObject = H::objectOf(H::image(t, "GemIcon", H::right, {-330, 30}, {70, 70}, "fx_gem"));
    ui.gemsValueText = H::refOf(H::label(t, "Gems", H::right, {-160, 30}, {280, 80}, 48, "0"));
    ui.alienDNATarget =
        H::objectOf(H::image(t, "AlienDNAIcon", H::right, {-330, -45}, {50, 50}, "fx_alien_dna"));
    ui.alienDNAValueText = H::refOf(H::label(t, "AlienDNA", H::right, {-160, -45}, {280, 60}, 34, "0"));
    // The gem shop button is added here because it is a child of the top panel, beside the gem
    // amount.
    SceneMainGemShop::gemShopButton(t, ui);

    // The egg timer doubles as the way back to the first world, where eggs appear.
    Engine::Image& timer = H::image(hud, "SpawnTimer", H::top, {0, -245}, {320, 36}, "ui_panel");
    H::onClick(timer.gameObject().AddComponent<Engine::Button>(), ui, &UIIngame::OnSpawnButtonPressed);
    Engine::Image& fill = H::image(timer.transform(), "Fill", H::centre, {0, 0}, {310, 26}, "ui_fill");
    // The filled type draws a part of the image according to its fill amount, which is reached
    // through spawnTimerImg. The fill is 10 smaller than the frame each way, leaving a border of
    // 5, and ignores taps so that they reach the button on the frame.
    fill.setType(Engine::Image::Type::Filled);
    fill.setRaycastTarget(false);
    ui.spawnTimerImg = H::refOf(fill);
    // This notice has a fixed caption, so its object is enough to show and hide it. The
    // interstitial line below has changing words, so its text is bound instead. Both start hidden.
    ui.fullText =
        H::objectOf(H::caption(hud, "FullText", H::top, {0, -300}, {600, 60}, "ui_board_full", 40, false));
    auto& interstitial = H::label(hud, "InterstitialInfo", H::top, {0, -520}, {700, 60}, 34, "", false);
    ui.interstitialInfoText = H::refOf(interstitial);
}

// Each pass adds one entry to each of the selector's five lists, so the world number indexes all
// of them. Skipping an entry for some world would shift the later ones and fail the count in the
// binding check.
void worldSelector(Engine::Transform& hud, UIIngame& ui) {
    auto& root = H::node(hud, "WorldSelector", H::left, {80, 0}, {130, 900});
    UIWorldSelector& selector = root.gameObject().AddComponent<UIWorldSelector>();
    for (int w = 0; w < BoardGeometry::WORLDS; ++w) {
        // Buttons stack upwards from the column's lower end: world 0 at y 70, world 1 at 195, with
        // 15 between them at a height of 110. The column is 900 high, which holds seven: the
        // seventh ends at 820 + 55 = 875.
        Engine::Button& b = H::button(root.transform(), "World_" + std::to_string(w), H::bottom,
                                      {0, 70 + 125.0f * static_cast<float>(w)}, "", true, {120, 110});
        // Players see worlds counted from 1, while the click and the lists use the number from 0.
        H::label(b.transform(), "Number", H::centre, {0, 0}, {120, 110}, 44, std::to_string(w + 1));
        // The controller is read when the tap comes and is not captured during the build; without
        // one the tap does nothing. The world number is copied, as the loop variable moves on.
        b.onClick.AddListener([w] {
            if (GameController* gc = GameController::instance) gc->SwitchWorld(w);
        });
        auto& t = b.transform();
        selector.worldButtons.push_back(H::objectOf(b));
        // The frame is 20 larger than the button both ways, so it shows as a rim of 10 around it.
        selector.worldSelectors.push_back(
            H::objectOf(H::image(t, "Selected", H::centre, {0, 0}, {140, 130}, "ui_selected", false)));
        selector.icoNewWorld.push_back(H::badge(t).ref());
        selector.icoBoostX2.push_back(
            H::objectOf(H::image(t, "X2", H::bottomLeft, {20, 20}, {44, 44}, "ui_x2", false)));
        // The progress image has the place and size of the x2 icon, so it covers the icon by the
        // filled share. It is bound as an object, so code that sets the fill amount has to fetch
        // the Image from it.
        Engine::Image& x2fill = H::image(t, "X2Fill", H::bottomLeft, {20, 20}, {44, 44}, "ui_x2_fill", false);
        x2fill.setType(Engine::Image::Type::Filled);
        selector.icoBoostX2progress.push_back(H::objectOf(x2fill));
    }
    ui.uiWorldSelector = H::refOf(selector);

    // The switcher hangs on the HUD, not on the world column, and its row starts hidden as a
    // whole; the tabs inside need no state of their own for that.
    auto& switcherRoot = H::node(hud, "BranchSwitcher", H::top, {0, -380}, {600, 150}, false);
    UIBranchSwitcher& switcher = switcherRoot.gameObject().AddComponent<UIBranchSwitcher>();
    for (int b = 0; b < static_cast<int>(kBranches.size()); ++b) {
        const BranchTab& branch = kBranches[static_cast<std::size_t>(b)];
        // The three tabs stand at x -190, 0 and 190, in the order of kBranches.
        Engine::Button& tab = H::button(switcherRoot.transform(), branch.name, H::centre,
                                        {-190 + 190.0f * static_cast<float>(b), 0}, branch.key);
        // The switcher is a component on the tabs' parent node, so the reference stays good for as
        // long as the tabs exist. The branch number is copied.
        tab.onClick.AddListener([&switcher, b] { switcher.OnSwitchButton(b); });
        switcher.branchButtons.push_back(H::refOf(tab));
    }
    ui.SwitcherContainer = H::refOf(switcher);
}

// The bottom bar: the shop, upgrades, boosts, collections and settings.
void bottomBar(Engine::Transform& hud, UIIngame& ui) {
    Engine::Image& panel = H::image(hud, "BottomPanel", H::bottom, {0, 100}, {1060, 190}, "ui_panel");
    ui.lowerPanel = H::objectOf(panel);
    auto& t = panel.transform();
    // H::onClick hands back the button it has wired, so one expression creates it, connects it and
    // leaves it ready to be bound and given children. The five buttons of the bar stand 210 apart,
    // from -420 to 420.
    Engine::Button& shop =
        H::onClick(H::button(t, "ButtonShop", H::centre, {-420, 0}, "ui_title_creature_shop"), ui,
                   &UIIngame::ShowEvoShop);
    ui.buyEvoButton = H::objectOf(shop);
    ui.buyEvoTimerProgress =
        H::refOf(H::bar(shop.transform(), "Timer", H::bottom, {0, 12}, {150, 22}, false));
    // H::bar returns the fill, whose parent is the bar's frame. The frame is what has to be hidden
    // to take the whole timer away, so it is found through the reference bound just before; the
    // two statements cannot be swapped.
    ui.buyEvoTimer = ui.buyEvoTimerProgress->transform().parent()->gameObject().ref();
    ui.icoNewBuyEvo = H::badge(shop.transform()).ref();
    Engine::Button& upgrades =
        H::onClick(H::button(t, "ButtonUpgrades", H::centre, {-210, 0}, "ui_title_upgrades"), ui,
                   &UIIngame::ShowUpgradeWindow);
    ui.upgradeButton = H::objectOf(upgrades);
    ui.icoNewUpgrades = H::badge(upgrades.transform()).ref();
    Engine::Button& boosts = H::onClick(H::button(t, "ButtonBoosts", H::centre, {0, 0}, "ui_title_boosts"),
                                        ui, &UIIngame::ShowBoostsWindow);
    ui.boostsButton = H::objectOf(boosts);
    ui.icoNewBoost = H::badge(boosts.transform()).ref();
    Engine::Button& collections =
        H::onClick(H::button(t, "ButtonCollections", H::centre, {210, 0}, "ui_title_collections"), ui,
                   &UIIngame::ShowCollections);
    ui.collectionButton = H::objectOf(collections);
    // An empty node at the middle of the button that only marks a point, so the spot can be moved
    // without touching the button.
    ui.collectionsTarget =
        H::objectOf(H::node(collections.transform(), "Target", H::centre, {0, 0}, {10, 10}));
    ui.icoNewCollections = H::badge(collections.transform()).ref();
    // A second marker in the upper left corner, apart from the usual badge, so that new boosters
    // and new collections can be signalled at the same time.
    Engine::Image& boosters =
        H::image(collections.transform(), "NewBoosters", H::topLeft, {10, -10}, {40, 40}, "ui_badge", false);
    boosters.setRaycastTarget(false);
    ui.icoNewBoosters = H::objectOf(boosters);
    Engine::Button& settings = H::button(t, "ButtonSettings", H::centre, {420, 0}, "ui_title_settings");
    // The settings window does not exist yet when the bar is built, so the listener keeps a
    // reference to the HUD and asks it for the window on each tap. The captured name hides the
    // parameter of the same name: inside, it is the HUD component, not its node. If either is
    // gone, the tap does nothing.
    settings.onClick.AddListener([hud = H::refOf(ui)] {
        if (UIIngame* u = hud.get())
            if (UISettings* window = u->uiSettings.get()) window->Show();
    });
    ui.settingsButton = H::objectOf(settings);
}

// The button and its green face start hidden. Children such as the progress bar and the flight
// timer go with the button, so hiding it needs no further step for them.
void shuttleButton(Engine::Transform& hud, UIIngame& ui) {
    Engine::Button& shuttle =
        H::onClick(H::button(hud, "ButtonShuttle", H::bottom, {-210, 300}, "ui_title_shuttle", false), ui,
                   &UIIngame::ShowShuttle);
    auto& t = shuttle.transform();
    ui.shuttleButton = H::objectOf(shuttle);
    // Laid over the button at the common button size to change its look; it takes no taps, so the
    // click still reaches the button.
    Engine::Image& green = H::image(t, "Green", H::centre, {0, 0}, H::buttonSize, "ui_green", false);
    green.setRaycastTarget(false);
    ui.shuttleButtonGreen = H::objectOf(green);
    ui.shuttleButtonProgressBar = H::refOf(H::bar(t, "Progress", H::bottom, {0, 12}, {150, 18}));
    // As with the shop's timer, the frame around the fill is bound so that the bar can be hidden
    // as one object.
    ui.shuttleButtonProgress = ui.shuttleButtonProgressBar->transform().parent()->gameObject().ref();
    ui.shuttleFlightTimer = H::refOf(H::label(t, "FlightTimer", H::top, {0, -20}, {150, 40}, 26));
    // The animator sits on the container and the number on a child, so the animation and the code
    // that writes the fuel text work on different objects. The container starts hidden above the
    // button.
    auto& fuel = H::node(t, "FuelTextContainer", H::top, {0, 40}, {150, 50}, false);
    fuel.gameObject().AddComponent<Engine::Animator>(
        std::vector<Engine::AnimatorState>{{"FuelTextContainer_Show", 1.0f, false, ""}});
    ui.shuttleButtonFuelText =
        H::refOf(H::label(fuel.transform(), "FuelText", H::centre, {0, 0}, {150, 50}, 34));
    ui.icoNewShuttle = H::badge(t).ref();
}

// The row over the bottom bar: merger, shuttle, zoo and the x2 boost.
void boardRow(Engine::Transform& hud, UIIngame& ui) {
    Engine::Button& merger = H::button(hud, "ButtonMerger", H::bottom, {-420, 300}, "ui_title_merger", false);
    // Nothing is captured: the controller is looked up at the tap, and a tap without one is
    // ignored.
    merger.onClick.AddListener([] {
        if (GameController* gc = GameController::instance) gc->OnMergerPressed();
    });
    ui.uiMerger = H::objectOf(merger);
    ui.uiMergerProgressImage =
        H::refOf(H::bar(merger.transform(), "Timer", H::bottom, {0, 12}, {150, 40}, false));
    // The frame of the bar is bound first because the countdown text is then created inside it.
    // Hiding the frame therefore hides the fill and the text together. The bar is 40 high, more
    // than the other timers, to hold that text.
    ui.uiMergerTimer = ui.uiMergerProgressImage->transform().parent()->gameObject().ref();
    ui.uiMergerTimerText =
        H::refOf(H::label(ui.uiMergerTimer->transform(), "Text", H::centre, {0, 0}, {150, 40}, 26));
    ui.icoMerger = H::badge(merger.transform()).ref();
    // The shuttle's button takes the place at x -210 in this row, between the merger at -420 and
    // the zoo at 0.
    shuttleButton(hud, ui);
    Engine::Button& zoo = H::button(hud, "ButtonZoo", H::bottom, {0, 300}, "ui_tab_aliens", false);
    ui.zooButton = H::objectOf(zoo);
    ui.icoNewZoo = H::badge(zoo.transform()).ref();
    // Unlike the merger, the shuttle and the zoo, this button is there from the start.
    Engine::Button& x2 = H::onClick(H::button(hud, "ButtonX2", H::bottom, {210, 300}, "ui_title_x2"), ui,
                                    &UIIngame::ShowX2Window);
    ui.uiBoostX2 = H::objectOf(x2);
    // The x2 clock runs on the HUD itself, which is active whenever the board is shown; the button only
    // shows its time.
    UIBoostX2& clock = hud.gameObject().AddComponent<UIBoostX2>();
    // These two references belong to the clock and not to UIIngame, although the images hang on
    // the button. UIIngame has no member for the clock, so the binding check finds it by its type
    // on the HUD object.
    clock.timerImg = H::refOf(H::bar(x2.transform(), "Timer", H::bottom, {0, 12}, {150, 18}));
    clock.timerText = H::refOf(H::label(x2.transform(), "Time", H::top, {0, -20}, {150, 40}, 26));
    ui.boostX2Marker =
        H::objectOf(H::image(x2.transform(), "Marker", H::topLeft, {10, -10}, {40, 40}, "ui_x2", false));
}

// Fixes the edge, the distance from it and the size for the whole column, so a caller chooses just
// the height. The callers below go from 480 down to -640 in steps of 160.
Engine::Button& sideButton(Engine::Transform& hud, const std::string& inName, float inY,
                           const std::string& inKey, bool inActive) {
    return H::button(hud, inName, H::right, {-90, inY}, inKey, inActive, kSideButton);
}

// The column of offers, quests and rewards on the right. The quest button waits for the second level.
void sideColumn(Engine::Transform& hud, UIIngame& ui) {
    Engine::Button& quest = H::onClick(sideButton(hud, "ButtonQuest", 480, "ui_title_quest", false), ui,
                                       &UIIngame::ShowQuestWindow);
    ui.questButton = H::objectOf(quest);
    ui.questButtonProgress = H::refOf(H::bar(quest.transform(), "Progress", H::bottom, {0, 12}, {130, 18}));
    ui.icoNewQuest = H::badge(quest.transform()).ref();
    // The one button of the column that is active from the start; the others are built hidden and
    // have to be switched on.
    Engine::Button& trophy = H::onClick(sideButton(hud, "ButtonTrophy", 320, "ui_tab_trophies", true), ui,
                                        &UIIngame::ShowTrophyWindow);
    ui.trophyButton = H::objectOf(trophy);
    ui.icoNewTrophy = H::badge(trophy.transform()).ref();
    // A separate marker in the opposite corner to tell apart two kinds of news on one button:
    // icoNewTrophy is the common badge, icoNewTrophies this image.
    ui.icoNewTrophies = H::objectOf(
        H::image(trophy.transform(), "NewTrophies", H::topLeft, {10, -10}, {40, 40}, "ui_badge", false));
    Engine::Button& daily = sideButton(hud, "ButtonDailyReward", 160, "ui_title_daily_reward", false);
    // Like the settings button, this one is made before its window, so the listener goes through
    // the HUD at the tap and does nothing while uiDailyReward is unbound.
    daily.onClick.AddListener([hud = H::refOf(ui)] {
        if (UIIngame* u = hud.get())
            if (UIDailyReward* window = u->uiDailyReward.get()) window->Show();
    });
    ui.uiDailyRewardButton = H::objectOf(daily);
    ui.icoNewDaily = H::badge(daily.transform()).ref();
    ui.uiVideoOfferButton =
        H::objectOf(sideButton(hud, "ButtonVideoOffer", 0, "ui_title_video_offer", false));
    ui.uiCreatureOfferButton =
        H::objectOf(sideButton(hud, "ButtonCreatureOffer", -160, "ui_title_creature_offer", false));
    // The inner call creates the button, H::onClick wires it and returns it, and H::objectOf turns
    // it into the object reference that the HUD stores. The gem vault and share buttons below
    // follow the same pattern.
    ui.uiStarterOffer =
        H::objectOf(H::onClick(sideButton(hud, "ButtonStarterOffer", -320, "ui_title_limited_offer", false),
                               ui, &UIIngame::ShowOfferShop));
    ui.gemVaultOfferButton =
        H::objectOf(H::onClick(sideButton(hud, "ButtonGemVaultOffer", -480, "ui_title_gem_vault", false), ui,
                               &UIIngame::OnGemVaultOfferPressed));
    ui.uiRewardShareButton = H::objectOf(H::onClick(
        sideButton(hud, "ButtonShareReward", -640, "ui_reward", false), ui, &UIIngame::ShowLinkRewardWindow));
}

// Makes the small vault panel on the HUD. The vault window itself comes from
// SceneMainGemShop::gemVault, which has the same name in another namespace; a tap on this panel
// asks the HUD to show it.
void gemVault(Engine::Transform& hud, UIIngame& ui) {
    Engine::Image& frame = H::image(hud, "DnaBank", H::topRight, {-110, -300}, {200, 80}, "ui_panel");
    H::onClick(frame.gameObject().AddComponent<Engine::Button>(), ui, &UIIngame::ShowGemVault);
    UIDnaBankPanelWidget& bank = frame.gameObject().AddComponent<UIDnaBankPanelWidget>();
    bank.gemsQuantityText =
        H::refOf(H::label(frame.transform(), "Value", H::centre, {0, 0}, {200, 80}, 36, "0"));
    // The animator shares the frame's object with the button and the widget, so its state acts on
    // the whole panel, including the amount inside.
    frame.gameObject().AddComponent<Engine::Animator>(
        std::vector<Engine::AnimatorState>{{"Refresh", 0.3f, false, ""}});
    ui.dnaBankPanel = H::refOf(bank);
    // A small empty node in the middle of the panel, bound as a position for gems to head for and
    // not drawn.
    ui.dnaBankGemTarget = H::objectOf(H::node(frame.transform(), "GemTarget", H::centre, {0, 0}, {10, 10}));
    // The bubble stands to the left of the panel: it ends at -340 + 120 = -220 and the panel
    // begins at -110 - 100 = -210, both measured from the right edge. It takes no taps, so it does
    // not block what lies behind it.
    Engine::Image& reminder =
        H::image(hud, "VaultReminder", H::topRight, {-340, -300}, {240, 70}, "ui_bubble", false);
    reminder.setRaycastTarget(false);
    ui.uiVaultReminder = H::objectOf(reminder);
    // The animator is bound besides the object, since showing the bubble and playing its animation
    // are separate steps.
    ui.uiVaultReminderAnimator = H::refOf(reminder.gameObject().AddComponent<Engine::Animator>(
        std::vector<Engine::AnimatorState>{{"Show", 0.5f, false, ""}}));
}

void tutorialAndFade(Engine::Transform& hud, UIIngame& ui) {
    // Starts hidden and lets taps through, so the hint does not get in the way of the board it
    // explains. The text area is 40 narrower and 20 lower than the box, which leaves a margin on
    // each side.
    Engine::Image& box = H::image(hud, "TutorialText", H::centre, {0, 520}, {920, 170}, "ui_panel", false);
    box.setRaycastTarget(false);
    ui.tutorialTextObject = H::objectOf(box);
    ui.tutorialText = H::refOf(H::label(box.transform(), "Text", H::centre, {0, 0}, {880, 150}, 44));
    // The stretched node has no picture of its own, so an Image is added to cover the full area.
    auto& fade = H::stretched(hud, "TutorialFade", false);
    auto& fadeImage = fade.gameObject().AddComponent<Engine::Image>();
    fadeImage.setSprite("ui_fade");
    fadeImage.setRaycastTarget(false);  // a picture over the board: taps go through it
    ui.tutorialFadeBlack = fade.gameObject().ref();
    // The number is a child of the fade, so it appears and goes with it; the reference is there to
    // change its words.
    ui.tutorialFadeBlackEarthNum =
        H::refOf(H::label(fade.transform(), "EarthNum", H::centre, {0, 0}, {900, 160}, 60));
    // An empty, hidden container. It is bound here, before build calls SceneMainCheats::build with
    // the same HUD.
    ui.cheatButtons =
        H::node(hud, "CheatButtons", H::topLeft, {150, -400}, {260, 400}, false).gameObject().ref();
}

// The effect objects: reward effects copy them, the time warp and the reset show them in place.
void effects(Engine::Transform& hud, UIIngame& ui) {
    auto& fx = H::stretched(hud, "FX");
    ui.fxContainer = fx.gameObject().ref();
    // Each effect starts centred, hidden and without hit testing, which matters most for the two
    // full-screen ones: shown in place, they would otherwise take the taps meant for the controls.
    // The image is returned by reference so that a caller can add to it, as the skin card does.
    const auto effect = [&fx](const std::string& name, const std::string& sprite,
                              Vector2 size) -> Engine::Image& {
        Engine::Image& img = H::image(fx.transform(), name, H::centre, {0, 0}, size, sprite, false);
        img.setRaycastTarget(false);
        return img;
    };
    ui.fx_GetCoin = H::objectOf(effect("FX_GetCoin", "fx_coin", {60, 60}));
    ui.fx_GetGem = H::objectOf(effect("FX_GetGem", "fx_gem", {60, 60}));
    ui.fx_GetGoldDNA = H::objectOf(effect("FX_GetGoldDNA", "fx_gold_dna", {80, 80}));
    ui.fx_GetAlienDNA = H::objectOf(effect("FX_GetAlienDNA", "fx_alien_dna", {60, 60}));
    ui.fx_GetX2 = H::objectOf(effect("FX_GetX2", "ui_x2", {90, 90}));
    ui.fx_GetBooster = H::objectOf(effect("FX_GetBooster", "fx_booster", {100, 120}));
    ui.fx_GetBoosterEpic = H::objectOf(effect("FX_GetBoosterEpic", "fx_booster_epic", {100, 120}));
    Engine::Image& skin = effect("FX_GetSkin", "fx_skin_card", {180, 220});
    // The skin effect is more than a sprite: the component on the card holds the image of the
    // creature, so code that shows another creature changes imgEvo and leaves the card's
    // background alone.
    auto& card = skin.gameObject().AddComponent<FXGetSkinWidget>();
    card.imgEvo =
        H::refOf(H::image(skin.transform(), "Creature", H::centre, {0, 10}, {150, 150}, "creature_1"));
    // Switching off hit testing on the card does not cover its children, so the creature's image
    // needs the same setting.
    card.imgEvo->setRaycastTarget(false);
    ui.fx_GetSkin = H::objectOf(skin);
    ui.fx_timewarp = H::objectOf(effect("FX_Timewarp", "fx_timewarp", {1080, 1920}));
    ui.fx_ResetWorld = H::objectOf(effect("FX_ResetWorld", "fx_reset", {1080, 1920}));
    // This one is not a child of the effects node; it comes from the shared templates.
    ui.fx_GetGemCopy = SceneMainTemplates::vaultGem();
}

// The zoo's counters on a panel of their own across the top, clear of the biomes: the DNA per second and
// the laboratory's multiplier, then the incubator's state beside an egg.
void zooCounters(Engine::Transform& zoo, UIIngame& ui) {
    using G = ZooGeometry;
    // Half of HUD_TOP as the centre puts the shade flush with the top edge at exactly HUD_TOP
    // high. The panel has the same centre but is 20 lower, so it keeps a margin of 10 above and
    // below. Both follow the zoo's geometry if that constant changes.
    H::image(zoo, "TopPanelBlack", H::top, {0, -G::HUD_TOP / 2}, {1080, G::HUD_TOP}, "ui_shade");
    Engine::Image& panel =
        H::image(zoo, "TopPanel", H::top, {0, -G::HUD_TOP / 2}, {1060, G::HUD_TOP - 20}, "ui_panel");
    auto& t = panel.transform();
    // Sets the alignment and returns the reference in one step. Left texts are aligned to the left
    // and right ones to the right, so a number that grows keeps its outer edge in place. The DNA
    // label, for example, starts at 330 - 220 = 110, just past its icon, which ends at 70 + 32 =
    // 102.
    auto aligned = [](Engine::Text& text, Engine::TextAnchor inAnchor) {
        text.setAlignment(inAnchor);
        return H::refOf(text);
    };
    H::image(t, "AlienDNAIcon", H::left, {70, 45}, {64, 64}, "fx_alien_dna");
    ui.alienDNAPSValueText =
        aligned(H::label(t, "AlienDNAPS", H::left, {330, 45}, {440, 80}, 48), Engine::TextAnchor::MiddleLeft);
    ui.labMultiplierText = aligned(H::label(t, "LabMultiplier", H::right, {-230, 45}, {420, 80}, 40),
                                   Engine::TextAnchor::MiddleRight);
    H::image(t, "EggIcon", H::left, {70, -50}, {48, 58}, "egg_swamp");
    // The second row, at y -50, carries the egg's timer on the left and the incubator's on the
    // right; the first row is at 45.
    ui.zooEggTimerText =
        aligned(H::label(t, "EggTimer", H::left, {330, -50}, {440, 60}, 36), Engine::TextAnchor::MiddleLeft);
    ui.zooIncubatorTimerText = aligned(H::label(t, "IncubatorTimer", H::right, {-230, -50}, {420, 60}, 36),
                                       Engine::TextAnchor::MiddleRight);
}

// The zoo's own canvas: its counters, the button row and the zoo effects.
void zooHud(Engine::Transform& zoo, UIIngame& ui) {
    using G = ZooGeometry;
    // The zoo needs an effects node of its own: the board's node is on the HUD canvas, and effects
    // placed there would be hidden along with it.
    ui.fxContainer_zoo = H::stretched(zoo, "FX").gameObject().ref();
    zooCounters(zoo, ui);
    // The button places come from ZooGeometry by slot number, so the row is moved there and not
    // here. This function fills slots 0 and 2.
    Engine::Button& lab = H::onClick(
        H::button(zoo, "ButtonLab", H::bottom, {G::buttonX(0), G::BUTTON_Y}, "ui_title_laboratory"), ui,
        &UIIngame::ShowLaboratory);
    ui.icoNewLab = H::badge(lab.transform()).ref();
    ui.alienDNAStorageButton = H::objectOf(H::onClick(
        H::button(zoo, "ButtonAlienStorage", H::bottom, {G::buttonX(2), G::BUTTON_Y}, "ui_title_dna_storage"),
        ui, &UIIngame::ShowAlienDNAStorage));
    // Kept hidden directly under the canvas, outside the effects node, so clearing or walking that
    // node does not touch it.
    Engine::Image& dna = H::image(zoo, "FX_AlienDna", H::centre, {0, 0}, {60, 60}, "fx_alien_dna", false);
    dna.setRaycastTarget(false);
    ui.fx_alienDnaPrototype = H::objectOf(dna);
}

template <class W>
W& window(Engine::Transform& inWindows, const std::string& inTitleKey, const std::string& inBodyKey = "",
          void (W::*inClose)() = nullptr) {
    // Passing no close method selects the helper's own closing behaviour; passing one makes the
    // window's close button call it. The two calls in windows() leave it out. The body caption is
    // added just when a key is given, so a window with its own content gets no extra text node.
    W& w = inClose ? H::window<W>(inWindows, inTitleKey, inClose) : H::window<W>(inWindows, inTitleKey);
    if (!inBodyKey.empty()) H::caption(w.transform(), "Body", H::centre, {0, 250}, {900, 300}, inBodyKey, 40);
    return w;
}

// The gem counter that a window shows of its own.
Engine::Ref<Engine::Text> gemCounter(Engine::Component& inWindow) {
    // Returns the reference instead of binding it, because the caller decides which HUD member
    // shows the amount in that window.
    return H::refOf(H::label(inWindow.transform(), "Gems", H::top, {0, -300}, {400, 80}, 44, "0"));
}

// The windows sit on the common canvas: the zoo hides the board's canvas, and a window opened there (the
// laboratory, the alien popups) must still show.
Engine::Transform& windows(Engine::Transform& hud, Engine::Transform& common, UIIngame& ui) {
    auto& all = H::stretched(common, "Windows");
    // Placed on the common parent, so one component serves all windows built under it.
    all.gameObject().AddComponent<UISafeArea>();
    auto& w = all.transform();
    SceneMainPopups::build(w, ui);
    // Two kinds of builder are used here. Those that make one window return it, and it is bound at
    // the call; those that make several take the HUD and bind the members themselves.
    ui.uiBuyEvo = H::refOf(SceneMainShop::build(w));
    ui.uiUpgrade = H::refOf(SceneMainUpgrades::build(w));
    SceneMainBoosts::build(w, ui);
    ui.uiGemShop = H::refOf(SceneMainGemShop::gemShop(w));
    ui.uiGemVault = H::refOf(SceneMainGemShop::gemVault(w));
    SceneMainRewards::build(hud, w, ui);
    ui.uiSettings = H::refOf(SceneMainSettings::build(w));
    ui.uiPrivacyCCPA = H::refOf(SceneMainSettings::privacy(w));
    UICollections& collections = window<UICollections>(w, "ui_title_collections");
    ui.gemsColValueText = gemCounter(collections);
    // The packs panel has to be built before the rest: SceneMainCollections::build expects to find
    // it in the window and adds the tab buttons and other panels to it.
    SceneMainBoosters::build(collections);
    SceneMainCollections::build(collections);
    ui.uiCollections = H::refOf(collections);
    UIEvoPedia& pedia = window<UIEvoPedia>(w, "ui_tab_encyclopedia");
    SceneMainCollections::evoPedia(pedia);
    ui.uiEvoPedia = H::refOf(pedia);
    ui.uiShuttle = H::refOf(SceneMainShuttle::build(w));
    // The node is returned because the laboratory's builder, called later from build, adds its
    // windows beside these.
    return w;
}

// Creates the object through the current runtime and sets its active state last, once the canvas
// is fully configured. A higher order is drawn above a lower one.
Engine::GameObject& canvas(const std::string& inName, int inOrder, bool inActive) {
    Engine::GameObject& object = Engine::Runtime::current().createObject(inName);
    auto& c = object.AddComponent<Engine::Canvas>();
    c.setScreenMatch(Engine::Canvas::ScreenMatch::Expand);
    c.setSortingOrder(inOrder);
    object.SetActive(inActive);
    return object;
}

// Whether the component behind `inOwner` is there and has `inField` bound.
template <class C, class R>
bool field(const Engine::Ref<C>& inOwner, R C::*inField) {
    // The reference may be empty, so the member is read after the owner has been found; a missing
    // owner counts as an unbound field. The pointer to member lets one function test a field of
    // any component type.
    const C* owner = inOwner.get();
    return owner && static_cast<bool>(owner->*inField);
}

// The overloads are chosen by the type of the reference. Each reports the control itself first and
// stops there if it is missing, so its lists are not read through a null pointer.
void requireInside(SceneBindings& out, const std::string& inName, const Engine::Ref<UIWorldSelector>& inRef) {
    const UIWorldSelector* s = inRef.get();
    out.require(inName, s != nullptr);
    if (!s) return;
    // The same constant drives the loop in worldSelector, so each list must hold one entry per
    // world, and a list left short is noticed.
    const auto worlds = static_cast<std::size_t>(BoardGeometry::WORLDS);
    out.requireEach("UIWorldSelector.worldButtons", s->worldButtons, worlds);
    out.requireEach("UIWorldSelector.worldSelectors", s->worldSelectors, worlds);
    out.requireEach("UIWorldSelector.icoNewWorld", s->icoNewWorld, worlds);
    out.requireEach("UIWorldSelector.icoBoostX2", s->icoBoostX2, worlds);
    out.requireEach("UIWorldSelector.icoBoostX2progress", s->icoBoostX2progress, worlds);
}

void requireInside(SceneBindings& out, const std::string& inName,
                   const Engine::Ref<UIBranchSwitcher>& inRef) {
    const UIBranchSwitcher* s = inRef.get();
    out.require(inName, s != nullptr);
    // The tabs are built from kBranches, so its size is the number to expect.
    if (s) out.requireEach("UIBranchSwitcher.branchButtons", s->branchButtons, kBranches.size());
}

void requireInside(SceneBindings& out, const std::string& inName, const Engine::Ref<ComboLine>& inRef) {
    const ComboLine* c = inRef.get();
    out.require(inName, c != nullptr);
    if (!c) return;
    // Covers the references that SceneMainCombo::build sets. That builder has no check of its own,
    // so a reference added there has to be added to this list.
    out.require({{"ComboLine.comboPanel", c->comboPanel},
                 {"ComboLine.comboPanelAnimator", c->comboPanelAnimator},
                 {"ComboLine.comboComplete", c->comboComplete},
                 {"ComboLine.comboCompleteAnimator", c->comboCompleteAnimator},
                 {"ComboLine.x2_position", c->x2_position},
                 {"ComboLine.progressImage", c->progressImage},
                 {"ComboLine.comboText", c->comboText},
                 {"ComboLine.comboCaptionText", c->comboCaptionText},
                 {"ComboLine.comboProgressText", c->comboProgressText},
                 {"ComboLine.comboValue", c->comboValue},
                 {"ComboLine.comboValueText", c->comboValueText},
                 {"ComboLine.comboValueAnimator", c->comboValueAnimator}});
}

}  // namespace

// The order matters in a few places. The canvases and the component come first because all later
// steps write to them; the window node must exist before the laboratory is built; and the cheat
// container made in tutorialAndFade precedes the cheat builder. The caller receives the canvases
// through outCanvases and the component as the result.
UIIngame& build(Canvases& outCanvases) {
    Engine::GameObject& hud = canvas("HUD", 0, true);
    outCanvases.main = &hud;
    // The zoo canvas starts hidden and has the same sorting order as the board's, as the two are
    // alternatives. The common canvas has order 10, so its windows lie above either.
    outCanvases.zoo = &canvas("HUDZoo", 0, false);
    outCanvases.common = &canvas("HUDCommon", 10, true);
    UIIngame& ui = hud.AddComponent<UIIngame>();
    auto& t = hud.transform();
    counters(t, ui);
    worldSelector(t, ui);
    bottomBar(t, ui);
    boardRow(t, ui);
    sideColumn(t, ui);
    gemVault(t, ui);
    // The returned combo bar is not needed here: its builder has already bound it to ui.uiCombo.
    SceneMainCombo::build(t, ui);
    tutorialAndFade(t, ui);
    ui.world3Elements = H::refOf(H::node(t, "World3Elements", H::centre, {0, 0}, {10, 10})
                                     .gameObject()
                                     .AddComponent<World3Elements>());
    effects(t, ui);
    // The zoo's controls are built while their canvas is inactive, so they come into view with the
    // canvas and not one by one.
    zooHud(outCanvases.zoo->transform(), ui);
    Engine::Transform& w = windows(t, outCanvases.common->transform(), ui);
    SceneMainLab::build(w, outCanvases.zoo->transform(), ui);
    SceneMainCheats::build(t, ui);
    return ui;
}

// The HUD's binding list: every reference of the HUD component, then those of the controls and windows
// the HUD builder binds inside them. A reference added to the HUD is added here, and the game scene's
// test checks it.
void require(SceneBindings& out, const UIIngame& hud) {
    // Each entry pairs the name to report with a reference that is tested for being bound. The
    // test says that something is there, not that it is the right object, so two swapped bindings
    // of one type would pass.
    out.require({{"UIIngame.zooIncubatorTimerText", hud.zooIncubatorTimerText},
                 {"UIIngame.zooEggTimerText", hud.zooEggTimerText},
                 {"UIIngame.uiLaboratory", hud.uiLaboratory},
                 {"UIIngame.uiAlienResearch", hud.uiAlienResearch},
                 {"UIIngame.icoNewLab", hud.icoNewLab},
                 {"UIIngame.labMultiplierText", hud.labMultiplierText},
                 {"UIIngame.uiNewAlien", hud.uiNewAlien},
                 {"UIIngame.uiStorageDNA", hud.uiStorageDNA},
                 {"UIIngame.fx_alienDnaPrototype", hud.fx_alienDnaPrototype},
                 {"UIIngame.alienDNAValueText", hud.alienDNAValueText},
                 {"UIIngame.alienDNAPSValueText", hud.alienDNAPSValueText},
                 {"UIIngame.alienDNAStorageButton", hud.alienDNAStorageButton},
                 {"UIIngame.alienDNATarget", hud.alienDNATarget},
                 {"UIIngame.uiAlienNoMerge", hud.uiAlienNoMerge},
                 {"UIIngame.fxContainer_zoo", hud.fxContainer_zoo},
                 {"UIIngame.coinsValueText", hud.coinsValueText},
                 {"UIIngame.coinsPSValueText", hud.coinsPSValueText},
                 {"UIIngame.gemsValueText", hud.gemsValueText},
                 {"UIIngame.gemsValueLabText", hud.gemsValueLabText},
                 {"UIIngame.gemsValueLabIncubatorsText", hud.gemsValueLabIncubatorsText},
                 {"UIIngame.gemsColValueText", hud.gemsColValueText},
                 {"UIIngame.upperPanel", hud.upperPanel},
                 {"UIIngame.upperPanelImageBlack", hud.upperPanelImageBlack},
                 {"UIIngame.lowerPanel", hud.lowerPanel},
                 {"UIIngame.spawnTimerImg", hud.spawnTimerImg},
                 {"UIIngame.fullText", hud.fullText},
                 {"UIIngame.settingsButton", hud.settingsButton},
                 {"UIIngame.buyEvoButton", hud.buyEvoButton},
                 {"UIIngame.buyEvoTimer", hud.buyEvoTimer},
                 {"UIIngame.buyEvoTimerProgress", hud.buyEvoTimerProgress},
                 {"UIIngame.icoNewBuyEvo", hud.icoNewBuyEvo},
                 {"UIIngame.upgradeButton", hud.upgradeButton},
                 {"UIIngame.icoNewUpgrades", hud.icoNewUpgrades},
                 {"UIIngame.boostsButton", hud.boostsButton},
                 {"UIIngame.shuttleButton", hud.shuttleButton},
                 {"UIIngame.shuttleButtonFuelText", hud.shuttleButtonFuelText},
                 {"UIIngame.shuttleButtonGreen", hud.shuttleButtonGreen},
                 {"UIIngame.shuttleButtonProgress", hud.shuttleButtonProgress},
                 {"UIIngame.shuttleButtonProgressBar", hud.shuttleButtonProgressBar},
                 {"UIIngame.shuttleFlightTimer", hud.shuttleFlightTimer},
                 {"UIIngame.zooButton", hud.zooButton},
                 {"UIIngame.icoNewZoo", hud.icoNewZoo},
                 {"UIIngame.collectionButton", hud.collectionButton},
                 {"UIIngame.collectionsTarget", hud.collectionsTarget},
                 {"UIIngame.icoNewCollections", hud.icoNewCollections},
                 {"UIIngame.icoNewBoost", hud.icoNewBoost},
                 {"UIIngame.icoNewTrophies", hud.icoNewTrophies},
                 {"UIIngame.icoNewBoosters", hud.icoNewBoosters},
                 {"UIIngame.icoNewShuttle", hud.icoNewShuttle},
                 {"UIIngame.dnaBankPanel", hud.dnaBankPanel},
                 {"UIIngame.dnaBankGemTarget", hud.dnaBankGemTarget},
                 {"UIIngame.questButton", hud.questButton},
                 {"UIIngame.questButtonProgress", hud.questButtonProgress},
                 {"UIIngame.icoNewQuest", hud.icoNewQuest},
                 {"UIIngame.trophyButton", hud.trophyButton},
                 {"UIIngame.icoNewTrophy", hud.icoNewTrophy},
                 {"UIIngame.uiVideoOfferButton", hud.uiVideoOfferButton},
                 {"UIIngame.uiDailyRewardButton", hud.uiDailyRewardButton},
                 {"UIIngame.uiDailyReward", hud.uiDailyReward},
                 {"UIIngame.uiCreatureOfferButton", hud.uiCreatureOfferButton},
                 {"UIIngame.uiRewardShareButton", hud.uiRewardShareButton},
                 {"UIIngame.icoNewDaily", hud.icoNewDaily},
                 {"UIIngame.uiMerger", hud.uiMerger},
                 {"UIIngame.uiMergerTimer", hud.uiMergerTimer},
                 {"UIIngame.uiMergerTimerText", hud.uiMergerTimerText},
                 {"UIIngame.uiMergerProgressImage", hud.uiMergerProgressImage},
                 {"UIIngame.icoMerger", hud.icoMerger},
                 {"UIIngame.uiVaultReminder", hud.uiVaultReminder},
                 {"UIIngame.uiVaultReminderAnimator", hud.uiVaultReminderAnimator},
                 {"UIIngame.uiBoostX2", hud.uiBoostX2},
                 {"UIIngame.boostX2Marker", hud.boostX2Marker},
                 {"UIIngame.uiWorldSelector", hud.uiWorldSelector},
                 {"UIIngame.SwitcherContainer", hud.SwitcherContainer},
                 {"UIIngame.uiNewEra", hud.uiNewEra},
                 {"UIIngame.uiNewEvo", hud.uiNewEvo},
                 {"UIIngame.uiBuyEvo", hud.uiBuyEvo},
                 {"UIIngame.uiUpgrade", hud.uiUpgrade},
                 {"UIIngame.uiBoosts", hud.uiBoosts},
                 {"UIIngame.uiMessageQuest", hud.uiMessageQuest},
                 {"UIIngame.uiMessageTrophy", hud.uiMessageTrophy},
                 {"UIIngame.uiMessageSpeedUp", hud.uiMessageSpeedUp},
                 {"UIIngame.uiMessageSpeedUpVideo", hud.uiMessageSpeedUpVideo},
                 {"UIIngame.uiMessageNoVideo", hud.uiMessageNoVideo},
                 {"UIIngame.uiMessageNoVideoReward", hud.uiMessageNoVideoReward},
                 {"UIIngame.uiMessageNoRoom", hud.uiMessageNoRoom},
                 {"UIIngame.uiMessageNoCoins", hud.uiMessageNoCoins},
                 {"UIIngame.uiMessageNoGems", hud.uiMessageNoGems},
                 {"UIIngame.uiMessageUpgradeInfo", hud.uiMessageUpgradeInfo},
                 {"UIIngame.uiMessageRateUs", hud.uiMessageRateUs},
                 {"UIIngame.uiMessageNoInternet", hud.uiMessageNoInternet},
                 {"UIIngame.uiMessageTutorialBranch", hud.uiMessageTutorialBranch},
                 {"UIIngame.uiMessageTutorialShuttle", hud.uiMessageTutorialShuttle},
                 {"UIIngame.uiMergerSpeedup", hud.uiMergerSpeedup},
                 {"UIIngame.uiMessageGetReward", hud.uiMessageGetReward},
                 {"UIIngame.uiMessageGetRewardShareLink", hud.uiMessageGetRewardShareLink},
                 {"UIIngame.uiMessageRemoteSaveFound", hud.uiMessageRemoteSaveFound},
                 {"UIIngame.uiGemShop", hud.uiGemShop},
                 {"UIIngame.uiGemVault", hud.uiGemVault},
                 {"UIIngame.uiStarterOffer", hud.uiStarterOffer},
                 {"UIIngame.gemVaultOfferButton", hud.gemVaultOfferButton},
                 {"UIIngame.uiPig", hud.uiPig},
                 {"UIIngame.uiSettings", hud.uiSettings},
                 {"UIIngame.uiResetWorld", hud.uiResetWorld},
                 {"UIIngame.uiEvoPedia", hud.uiEvoPedia},
                 {"UIIngame.uiIncubator", hud.uiIncubator},
                 {"UIIngame.uIX2Window", hud.uIX2Window},
                 {"UIIngame.uiCollections", hud.uiCollections},
                 {"UIIngame.uiShuttle", hud.uiShuttle},
                 {"UIIngame.uiPrivacyCCPA", hud.uiPrivacyCCPA},
                 {"UIIngame.uiCombo", hud.uiCombo},
                 {"UIIngame.tutorialTextObject", hud.tutorialTextObject},
                 {"UIIngame.tutorialText", hud.tutorialText},
                 {"UIIngame.tutorialFadeBlack", hud.tutorialFadeBlack},
                 {"UIIngame.tutorialFadeBlackEarthNum", hud.tutorialFadeBlackEarthNum},
                 {"UIIngame.gemObject", hud.gemObject},
                 {"UIIngame.coinObject", hud.coinObject},
                 {"UIIngame.fx_GetGem", hud.fx_GetGem},
                 {"UIIngame.fx_GetCoin", hud.fx_GetCoin},
                 {"UIIngame.fx_GetGoldDNA", hud.fx_GetGoldDNA},
                 {"UIIngame.fx_GetAlienDNA", hud.fx_GetAlienDNA},
                 {"UIIngame.fx_GetX2", hud.fx_GetX2},
                 {"UIIngame.fx_GetBooster", hud.fx_GetBooster},
                 {"UIIngame.fx_GetBoosterEpic", hud.fx_GetBoosterEpic},
                 {"UIIngame.fx_timewarp", hud.fx_timewarp},
                 {"UIIngame.fx_ResetWorld", hud.fx_ResetWorld},
                 {"UIIngame.fx_GetSkin", hud.fx_GetSkin},
                 {"UIIngame.fx_GetGemCopy", hud.fx_GetGemCopy},
                 {"UIIngame.interstitialInfoText", hud.interstitialInfoText},
                 {"UIIngame.uiInterstitialReward", hud.uiInterstitialReward},
                 {"UIIngame.world3Elements", hud.world3Elements},
                 {"UIIngame.cheatButtons", hud.cheatButtons},
                 {"UIIngame.fxContainer", hud.fxContainer}});
    // The list above has tested these three references themselves; the calls go on to what is
    // bound inside the controls.
    requireInside(out, "UIIngame.uiWorldSelector", hud.uiWorldSelector);
    requireInside(out, "UIIngame.SwitcherContainer", hud.SwitcherContainer);
    requireInside(out, "UIIngame.uiCombo", hud.uiCombo);
    // The clock is a component on the HUD's own object and has no member in UIIngame, so it is
    // looked up by type. The skin card is reached through its effect object, which is tested first
    // because GetComponent needs an object to be called on.
    const UIBoostX2* x2 = hud.gameObject().GetComponent<UIBoostX2>();
    const FXGetSkinWidget* skin = hud.fx_GetSkin ? hud.fx_GetSkin->GetComponent<FXGetSkinWidget>() : nullptr;
    // If the owner is missing, the && yields false before the field is read, so a lost component
    // shows up in the report as its unbound fields.
    out.require({
        {"UIBoostX2.timerImg", x2 && x2->timerImg},
        {"UIBoostX2.timerText", x2 && x2->timerText},
        {"FXGetSkinWidget.imgEvo", skin && skin->imgEvo},
        {"UIDnaBankPanelWidget.gemsQuantityText",
         field(hud.dnaBankPanel, &UIDnaBankPanelWidget::gemsQuantityText)},
    });
    // The pointers may be null when a window was not built, and they are passed on as they are.
    // SceneMainGemShop::require, for one, reports the missing window and skips its contents.
    SceneMainShop::require(out, hud.uiBuyEvo.get());
    SceneMainGemShop::require(out, hud.uiGemShop.get(), hud.uiGemVault.get());
    SceneMainUpgrades::require(out, hud.uiUpgrade.get(), hud.uiMessageUpgradeInfo.get());
    SceneMainBoosters::require(out, hud.uiCollections.get());
    SceneMainCollections::require(out, hud.uiCollections.get(), hud.uiEvoPedia.get());
    SceneMainShuttle::require(out, hud.uiShuttle.get());
    // The popups, boosts, rewards and cheats are checked with the whole HUD, matching their
    // builders, which take the HUD and bind its members themselves.
    SceneMainPopups::require(out, hud);
    SceneMainSettings::require(out, hud.uiSettings.get(), hud.uiPrivacyCCPA.get());
    SceneMainBoosts::require(out, hud);
    SceneMainRewards::require(out, hud);
    SceneMainCheats::require(out, hud);
}

}  // namespace Scenes::SceneMainHud
