#include "scenes/SceneMainHud.h"

#include <string>

#include "game/board/ComboLine.h"
#include "game/board/GameController.h"
#include "game/framework/TypeName.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneMainCombo.h"
#include "scenes/SceneMainTemplates.h"
#include "ui/boosts/UIBoosts.h"
#include "ui/boosts/UIMergerSpeedup.h"
#include "ui/collections/UICollections.h"
#include "ui/hud/UIBranchSwitcher.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/popups/UIMessageNoRoom.h"
#include "ui/popups/UIMessageTutorialBranch.h"
#include "ui/popups/UIMessageTutorialShuttle.h"
#include "ui/popups/UINewEvo.h"
#include "ui/rewards/UIPig.h"
#include "ui/shops/UIDnaBankPanelWidget.h"
#include "ui/shuttle/UIShuttle.h"
#include "ui/upgrades/UIUpgrade.h"

namespace Scenes::SceneMainHud {
namespace {

using Engine::Vector2;

constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kLeft{0.0f, 0.5f};
constexpr Vector2 kRight{1.0f, 0.5f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kButton{170.0f, 150.0f};
constexpr int kWorlds = 7;

Engine::RectTransform& node(Engine::Transform& inParent, const std::string& inName, Vector2 inAnchor,
                            Vector2 inPos, Vector2 inSize, bool inActive = true) {
    auto& r = Engine::RectTransform::Create(inName, &inParent);
    r.setAnchors(inAnchor, inAnchor);
    r.setSizeDelta(inSize);
    r.setAnchoredPosition(inPos);
    r.gameObject().SetActive(inActive);
    return r;
}

Engine::RectTransform& stretched(Engine::Transform& inParent, const std::string& inName,
                                 bool inActive = true) {
    auto& r = Engine::RectTransform::Create(inName, &inParent);
    r.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    r.setSizeDelta({0.0f, 0.0f});
    r.gameObject().SetActive(inActive);
    return r;
}

Engine::Image& image(Engine::Transform& inParent, const std::string& inName, Vector2 inAnchor, Vector2 inPos,
                     Vector2 inSize, const std::string& inSprite, bool inActive = true) {
    auto& img =
        node(inParent, inName, inAnchor, inPos, inSize, inActive).gameObject().AddComponent<Engine::Image>();
    img.setSprite(inSprite);
    return img;
}

Engine::Text& label(Engine::Transform& inParent, const std::string& inName, Vector2 inAnchor, Vector2 inPos,
                    Vector2 inSize, const std::string& inText, int inFontSize = 40, bool inActive = true) {
    auto& text =
        node(inParent, inName, inAnchor, inPos, inSize, inActive).gameObject().AddComponent<Engine::Text>();
    text.setText(inText);
    text.setFontSize(inFontSize);
    text.setAlignment(Engine::TextAnchor::MiddleCenter);
    text.setRaycastTarget(false);
    return text;
}

Engine::Button& button(Engine::Transform& inParent, const std::string& inName, Vector2 inAnchor,
                       Vector2 inPos, const std::string& inCaption, bool inActive = true) {
    Engine::Image& img = image(inParent, inName, inAnchor, inPos, kButton, "ui_button", inActive);
    label(img.transform(), "Caption", kCentre, {0.0f, 0.0f}, kButton, inCaption, 30);
    return img.gameObject().AddComponent<Engine::Button>();
}

// The small mark on a button that says something is new behind it.
Engine::GameObject& badge(Engine::Transform& inParent) {
    return image(inParent, "New", kTopRight, {-10.0f, -10.0f}, {40.0f, 40.0f}, "ui_badge", false)
        .gameObject();
}

Engine::Ref<Engine::GameObject> objectOf(Engine::Component& inComponent) {
    return inComponent.gameObject().ref();
}

template <class W>
W& window(Engine::Transform& inWindows, const std::string& inTitle) {
    const std::string name = Vellicor::typeName(typeid(W));
    auto& root = stretched(inWindows, name, false);
    root.gameObject().AddComponent<Engine::Image>().setSprite("ui_window");
    W& w = root.gameObject().AddComponent<W>();
    label(root.transform(), "Title", kCentre, {0.0f, 300.0f}, {900.0f, 120.0f}, inTitle, 56);
    button(root.transform(), "ButtonClose", kCentre, {0.0f, -300.0f}, "OK").onClick.AddListener([&w] {
        w.Hide();
    });
    return w;
}

void topPanel(Engine::Transform& hud, UIIngame& ui) {
    ui.upperPanelImageBlack =
        image(hud, "TopPanelBlack", kTop, {0.0f, -130.0f}, {1080.0f, 260.0f}, "ui_shade").gameObject().ref();
    Engine::Image& panel = image(hud, "TopPanel", kTop, {0.0f, -110.0f}, {1060.0f, 200.0f}, "ui_panel");
    ui.upperPanel = objectOf(panel);
    auto& t = panel.transform();
    ui.coinsValueText =
        label(t, "Coins", {0.0f, 0.5f}, {260.0f, 30.0f}, {480.0f, 80.0f}, "0", 56).ref<Engine::Text>();
    ui.coinsPSValueText =
        label(t, "CoinsPS", {0.0f, 0.5f}, {260.0f, -50.0f}, {480.0f, 60.0f}, "0", 36).ref<Engine::Text>();
    ui.gemsValueText =
        label(t, "Gems", {1.0f, 0.5f}, {-220.0f, 30.0f}, {360.0f, 80.0f}, "0", 48).ref<Engine::Text>();
    ui.alienDNAValueText =
        label(t, "AlienDNA", {1.0f, 0.5f}, {-220.0f, -50.0f}, {360.0f, 60.0f}, "0", 36).ref<Engine::Text>();
    Engine::Image& timer = image(hud, "SpawnTimer", kTop, {0.0f, -245.0f}, {320.0f, 36.0f}, "ui_panel");
    Engine::Image& fill = image(timer.transform(), "Fill", kCentre, {0.0f, 0.0f}, {310.0f, 26.0f}, "ui_fill");
    fill.setType(Engine::Image::Type::Filled);
    ui.spawnTimerImg = fill.ref<Engine::Image>();
    ui.fullText = label(hud, "FullText", kTop, {0.0f, -300.0f}, {600.0f, 60.0f}, "BOARD FULL", 40, false)
                      .gameObject()
                      .ref();
}

void worldSelector(Engine::Transform& hud, UIIngame& ui) {
    auto& selectorRoot = node(hud, "WorldSelector", kLeft, {80.0f, 0.0f}, {130.0f, 900.0f});
    UIWorldSelector& selector = selectorRoot.gameObject().AddComponent<UIWorldSelector>();
    for (int w = 0; w < kWorlds; ++w) {
        Engine::Button& b = button(selectorRoot.transform(), "World_" + std::to_string(w), kBottom,
                                   {0.0f, 70.0f + 125.0f * static_cast<float>(w)}, std::to_string(w + 1));
        b.onClick.AddListener([w] {
            if (GameController* gc = GameController::instance) gc->SwitchWorld(w);
        });
        auto& t = b.transform();
        selector.worldButtons.push_back(objectOf(b));
        selector.worldSelectors.push_back(
            image(t, "Selected", kCentre, {0, 0}, {150, 130}, "ui_selected", false).gameObject().ref());
        selector.icoNewWorld.push_back(badge(t).ref());
        selector.icoBoostX2.push_back(
            image(t, "X2", {0.0f, 0.0f}, {20, 20}, {40, 40}, "ui_x2", false).gameObject().ref());
        selector.icoBoostX2progress.push_back(
            image(t, "X2Fill", {0.0f, 0.0f}, {20, 20}, {40, 40}, "ui_fill", false).gameObject().ref());
    }
    ui.uiWorldSelector = selector.ref<UIWorldSelector>();

    auto& switcherRoot = node(hud, "BranchSwitcher", kTop, {0.0f, -380.0f}, {600.0f, 150.0f}, false);
    UIBranchSwitcher& switcher = switcherRoot.gameObject().AddComponent<UIBranchSwitcher>();
    const char* names[] = {"Science", "Culture", "War"};
    for (int b = 0; b < 3; ++b) {
        Engine::Button& tab = button(switcherRoot.transform(), names[b], kCentre,
                                     {-190.0f + 190.0f * static_cast<float>(b), 0.0f}, names[b]);
        tab.onClick.AddListener([&switcher, b] { switcher.OnSwitchButton(b); });
        switcher.branchButtons.push_back(tab.ref<Engine::Button>());
    }
    ui.SwitcherContainer = switcher.ref<UIBranchSwitcher>();
}

void bottomPanel(Engine::Transform& hud, UIIngame& ui) {
    Engine::Image& panel = image(hud, "BottomPanel", kBottom, {0.0f, 100.0f}, {1060.0f, 190.0f}, "ui_panel");
    ui.lowerPanel = objectOf(panel);
    auto& t = panel.transform();
    Engine::Button& shop = button(t, "ButtonShop", kCentre, {-420.0f, 0.0f}, "SHOP");
    Engine::Image& shopTimer =
        image(shop.transform(), "Timer", kBottom, {0.0f, 10.0f}, {150.0f, 20.0f}, "ui_panel", false);
    Engine::Image& shopFill =
        image(shopTimer.transform(), "Fill", kCentre, {0, 0}, {140.0f, 14.0f}, "ui_fill");
    shopFill.setType(Engine::Image::Type::Filled);
    ui.buyEvoTimer = objectOf(shopTimer);
    ui.buyEvoTimerProgress = shopFill.ref<Engine::Image>();
    ui.icoNewBuyEvo = badge(shop.transform()).ref();
    Engine::Button& upgrades = button(t, "ButtonUpgrades", kCentre, {-210.0f, 0.0f}, "UPGRADES");
    ui.upgradeButton = objectOf(upgrades);
    ui.icoNewUpgrades = badge(upgrades.transform()).ref();
    Engine::Button& boosts = button(t, "ButtonBoosts", kCentre, {0.0f, 0.0f}, "BOOSTS");
    ui.boostsButton = objectOf(boosts);
    ui.icoNewBoost = badge(boosts.transform()).ref();
    Engine::Button& quest = button(t, "ButtonQuest", kCentre, {210.0f, 0.0f}, "QUEST");
    ui.questButton = objectOf(quest);
    ui.icoNewQuest = badge(quest.transform()).ref();
    Engine::Button& collections = button(t, "ButtonCollections", kCentre, {420.0f, 0.0f}, "COLLECTIONS");
    ui.collectionButton = objectOf(collections);
    ui.icoNewCollections = badge(collections.transform()).ref();
}

void boardButtons(Engine::Transform& hud, UIIngame& ui) {
    Engine::Button& merger = button(hud, "ButtonMerger", kBottom, {-420.0f, 300.0f}, "MERGER", false);
    merger.onClick.AddListener([] {
        if (GameController* gc = GameController::instance) gc->OnMergerPressed();
    });
    ui.uiMerger = objectOf(merger);
    Engine::Image& timer =
        image(merger.transform(), "Timer", kBottom, {0.0f, 10.0f}, {150.0f, 40.0f}, "ui_panel", false);
    ui.uiMergerTimer = objectOf(timer);
    ui.uiMergerTimerText =
        label(timer.transform(), "Text", kCentre, {0, 0}, {150.0f, 40.0f}, "", 26).ref<Engine::Text>();
    Engine::Image& fill = image(timer.transform(), "Fill", kBottom, {0, 0}, {150.0f, 6.0f}, "ui_fill");
    fill.setType(Engine::Image::Type::Filled);
    ui.uiMergerProgressImage = fill.ref<Engine::Image>();
    ui.icoMerger = badge(merger.transform()).ref();

    Engine::Button& shuttle = button(hud, "ButtonShuttle", kBottom, {-210.0f, 300.0f}, "SHUTTLE", false);
    ui.shuttleButton = objectOf(shuttle);
    ui.shuttleButtonGreen =
        image(shuttle.transform(), "Green", kCentre, {0, 0}, kButton, "ui_green", false).gameObject().ref();
    ui.shuttleFlightTimer =
        label(shuttle.transform(), "FlightTimer", kBottom, {0.0f, 10.0f}, {150.0f, 40.0f}, "", 26)
            .ref<Engine::Text>();
    ui.icoNewShuttle = badge(shuttle.transform()).ref();
    ui.zooButton = objectOf(button(hud, "ButtonZoo", kBottom, {0.0f, 300.0f}, "ZOO", false));
    ui.uiBoostX2 = objectOf(button(hud, "ButtonX2", kBottom, {210.0f, 300.0f}, "X2"));

    ui.uiVideoOfferButton =
        objectOf(button(hud, "ButtonVideoOffer", kRight, {-90.0f, 300.0f}, "VIDEO", false));
    ui.uiDailyRewardButton =
        objectOf(button(hud, "ButtonDailyReward", kRight, {-90.0f, 140.0f}, "DAILY", false));
    ui.uiCreatureOfferButton =
        objectOf(button(hud, "ButtonCreatureOffer", kRight, {-90.0f, -20.0f}, "OFFER", false));
    ui.uiStarterOffer =
        objectOf(button(hud, "ButtonStarterOffer", kRight, {-90.0f, -180.0f}, "STARTER", false));
    ui.gemVaultOfferButton =
        objectOf(button(hud, "ButtonGemVaultOffer", kRight, {-90.0f, -340.0f}, "VAULT", false));

    auto& bankRoot = node(hud, "DnaBank", kTopRight, {-110.0f, -300.0f}, {200.0f, 80.0f});
    bankRoot.gameObject().AddComponent<Engine::Image>().setSprite("ui_panel");
    UIDnaBankPanelWidget& bank = bankRoot.gameObject().AddComponent<UIDnaBankPanelWidget>();
    bank.valueText =
        label(bankRoot.transform(), "Value", kCentre, {0, 0}, {200.0f, 80.0f}, "0", 36).ref<Engine::Text>();
    ui.dnaBankPanel = bank.ref<UIDnaBankPanelWidget>();
    ui.dnaBankGemTarget =
        node(bankRoot.transform(), "GemTarget", kCentre, {0, 0}, {10, 10}).gameObject().ref();
    Engine::Image& reminder =
        image(hud, "VaultReminder", kTopRight, {-110.0f, -380.0f}, {260.0f, 70.0f}, "ui_bubble", false);
    ui.uiVaultReminder = objectOf(reminder);
    ui.uiVaultReminderAnimator =
        reminder.gameObject()
            .AddComponent<Engine::Animator>(std::vector<Engine::AnimatorState>{{"Show", 0.5f, false, ""}})
            .ref<Engine::Animator>();
}

void overlays(Engine::Transform& hud, UIIngame& ui) {
    SceneMainCombo::build(hud, ui);
    ui.tutorialTextObject =
        label(hud, "TutorialText", kCentre, {0.0f, 500.0f}, {900.0f, 160.0f}, "", 44, false)
            .gameObject()
            .ref();
    auto& fade = stretched(hud, "TutorialFade", false);
    auto& fadeImage = fade.gameObject().AddComponent<Engine::Image>();
    fadeImage.setSprite("ui_fade");
    fadeImage.setRaycastTarget(false);  // a picture over the board: taps go through it
    ui.tutorialFadeBlack = fade.gameObject().ref();
    ui.tutorialFadeBlackEarthNum =
        label(fade.transform(), "EarthNum", kCentre, {0, 0}, {900, 160}, "", 60).ref<Engine::Text>();

    auto& fx = stretched(hud, "FX");
    ui.fxContainer = fx.gameObject().ref();
    const auto effect = [&fx](const std::string& name, const std::string& sprite, Vector2 size) {
        Engine::Image& img = image(fx.transform(), name, kCentre, {0, 0}, size, sprite, false);
        img.setRaycastTarget(false);
        return objectOf(img);
    };
    ui.fx_GetGem = effect("FX_GetGem", "fx_gem", {60, 60});
    ui.fx_GetGoldDNA = effect("FX_GetGoldDNA", "fx_gold_dna", {80, 80});
    ui.fx_timewarp = effect("FX_Timewarp", "fx_timewarp", {1080, 1920});
    ui.fx_GetGemCopy = SceneMainTemplates::vaultGem();
}

void windows(Engine::Transform& hud, UIIngame& ui) {
    auto& all = stretched(hud, "Windows");
    UINewEvo& newEvo = window<UINewEvo>(all.transform(), "NEW CREATURE!");
    ui.uiNewEvo = newEvo.ref<UINewEvo>();
    ui.uiUpgrade = window<UIUpgrade>(all.transform(), "UPGRADES").ref<UIUpgrade>();
    UIBoosts& boosts = window<UIBoosts>(all.transform(), "BOOSTS");
    boosts.goldDNANewIco = badge(boosts.transform()).ref();
    boosts.boostDNANewIco = badge(boosts.transform()).ref();
    ui.uiBoosts = boosts.ref<UIBoosts>();
    ui.uiMessageNoRoom =
        window<UIMessageNoRoom>(all.transform(), "NO ROOM IN THE NEXT WORLD").ref<UIMessageNoRoom>();
    ui.uiMessageTutorialBranch =
        window<UIMessageTutorialBranch>(all.transform(), "THREE BRANCHES").ref<UIMessageTutorialBranch>();
    ui.uiMessageTutorialShuttle = window<UIMessageTutorialShuttle>(all.transform(), "SHUTTLE PROGRAMME")
                                      .ref<UIMessageTutorialShuttle>();
    ui.uiMergerSpeedup =
        window<UIMergerSpeedup>(all.transform(), "SPEED UP THE MERGER").ref<UIMergerSpeedup>();
    UIPig& pig = window<UIPig>(all.transform(), "PIGGY BANK");
    pig.moneyText =
        label(pig.transform(), "Money", kCentre, {0.0f, 0.0f}, {900.0f, 120.0f}, "", 60).ref<Engine::Text>();
    ui.uiPig = pig.ref<UIPig>();
    ui.uiCollections = window<UICollections>(all.transform(), "COLLECTIONS").ref<UICollections>();
    ui.uiShuttle = window<UIShuttle>(all.transform(), "SHUTTLE").ref<UIShuttle>();
}

Engine::GameObject& canvas(const std::string& inName, int inOrder, bool inActive) {
    Engine::GameObject& object = Engine::Runtime::current().createObject(inName);
    auto& c = object.AddComponent<Engine::Canvas>();
    c.setScreenMatch(Engine::Canvas::ScreenMatch::Expand);
    c.setSortingOrder(inOrder);
    object.SetActive(inActive);
    return object;
}

}  // namespace

UIIngame& build(Canvases& outCanvases) {
    Engine::GameObject& hud = canvas("HUD", 0, true);
    outCanvases.main = &hud;
    outCanvases.zoo = &canvas("HUDZoo", 0, false);
    outCanvases.common = &canvas("HUDCommon", 10, true);
    UIIngame& ui = hud.AddComponent<UIIngame>();
    auto& t = hud.transform();
    topPanel(t, ui);
    worldSelector(t, ui);
    bottomPanel(t, ui);
    boardButtons(t, ui);
    overlays(t, ui);
    windows(t, ui);
    return ui;
}

std::vector<std::string> missingReferences(const UIIngame& inHud) {
    std::vector<std::string> missing;
    const auto need = [&missing](bool inBound, const char* inName) {
        if (!inBound) missing.emplace_back(inName);
    };
    need(bool(inHud.coinsValueText), "coinsValueText");
    need(bool(inHud.coinsPSValueText), "coinsPSValueText");
    need(bool(inHud.gemsValueText), "gemsValueText");
    need(bool(inHud.upperPanel) && bool(inHud.upperPanelImageBlack) && bool(inHud.lowerPanel), "panels");
    need(bool(inHud.spawnTimerImg), "spawnTimerImg");
    need(bool(inHud.fullText), "fullText");
    need(bool(inHud.buyEvoTimer) && bool(inHud.buyEvoTimerProgress) && bool(inHud.icoNewBuyEvo),
         "shop button");
    need(bool(inHud.upgradeButton) && bool(inHud.boostsButton) && bool(inHud.questButton), "buttons");
    need(bool(inHud.uiMerger) && bool(inHud.uiMergerTimer) && bool(inHud.icoMerger), "merger button");
    need(bool(inHud.shuttleButton) && bool(inHud.shuttleButtonGreen), "shuttle button");
    need(bool(inHud.dnaBankPanel) && bool(inHud.dnaBankGemTarget), "gem vault");
    need(bool(inHud.uiWorldSelector) && bool(inHud.SwitcherContainer), "world and branch selectors");
    need(bool(inHud.uiNewEvo) && bool(inHud.uiMessageNoRoom) && bool(inHud.uiPig), "windows");
    need(bool(inHud.uiCombo), "uiCombo");
    need(bool(inHud.fxContainer) && bool(inHud.fx_GetGoldDNA) && bool(inHud.fx_GetGemCopy), "effects");
    return missing;
}

}  // namespace Scenes::SceneMainHud
