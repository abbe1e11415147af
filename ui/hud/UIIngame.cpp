/*
 * Keeps the HUD's counters, badges, effects and windows in step with the saved game and the board.
 * Mails registered in the bean table drive part of it: ticks, coin changes, interstitial ads,
 * found saves and shuttle events. The refresh methods read the record and write labels. The income
 * sum also stores its result in the record and then takes a snapshot of its inputs, which the
 * staleness check compares with a fresh one. Windows are optional references, and opening one that
 * is missing does nothing.
 */
#include "ui/hud/UIIngame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "features/shuttle/ShuttleTaskManager.h"
#include "game/audio_text/Localizator.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/board/Tutorial.h"
#include "game/board/TutorialStep.h"
#include "game/framework/GrandManager.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/AGameDataController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Routine.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/Interstitial.h"
#include "ui/boosts/UIBoosts.h"
#include "ui/boosts/UIResetWorld.h"
#include "ui/boosts/UIX2Window.h"
#include "ui/collections/UICollections.h"
#include "ui/collections/UIEvoPedia.h"
#include "ui/hud/UIBranchSwitcher.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/laboratory/UIIncubator.h"
#include "ui/laboratory/UILaboratory.h"
#include "ui/laboratory/UIResearchAlien.h"
#include "ui/laboratory/UIStorageDNA.h"
#include "ui/popups/UIMessageGetRewardShareLink.h"
#include "ui/popups/UIMessageQuest.h"
#include "ui/popups/UIMessageRemoteSaveFound.h"
#include "ui/popups/UIMessageTrophy.h"
#include "ui/rewards/UIInterstitialReward.h"
#include "ui/settings/UIPrivacyCCPA.h"
#include "ui/shops/UIBuyEvo.h"
#include "ui/shops/UIDnaBankPanelWidget.h"
#include "ui/shops/UIGemShop.h"
#include "ui/shops/UIGemVault.h"
#include "ui/shuttle/UIShuttle.h"
#include "ui/upgrades/UIUpgrade.h"

using Vellicor::Localizator;
using Vellicor::Utils;
using Vellicor::Observer::MailData;
using Vellicor::Observer::MailEnum;

namespace {

// Shared by the time-warp and reset effects; for the reset it also decides when the earth's number
// appears.
constexpr float kEffectSeconds = 1.8f;
// In whole seconds: tick hides the interstitial label when more than this is left.
constexpr int kInterstitialLabelLimit = 20;

// Opens a window the scene may not have (a window whose feature is not in this scene is skipped).
template <class W>
void show(const Engine::Ref<W>& inWindow) {
    if (W* window = inWindow.get()) window->Show();
}

}  // namespace

const Vellicor::Bean::BeanTable& UIIngame::beanTable() {
    // Built on the first call and then shared. Three mails lead to showedInterstitial, so the
    // countdown label goes away whether the ad was shown, failed or had its alarm withdrawn.
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<UIIngame>()
            .inject(&UIIngame::_data)
            .inject(&UIIngame::_interstitial)
            .handle<&UIIngame::tick>(MailEnum::TICK)
            .handle<&UIIngame::RefreshCoinsValueNew>(MailEnum::CHANGE_COINS | MailEnum::AFTER_TICK)
            .handle<&UIIngame::showBeforeInterstitial>(MailEnum::SHOW_INTERSTITIAL_ALARM)
            .handle<&UIIngame::showedInterstitial>(MailEnum::INTERSTITIAL_SHOWED)
            .handle<&UIIngame::showedInterstitial>(MailEnum::INTERSTITIAL_FAILED)
            .handle<&UIIngame::showedInterstitial>(MailEnum::HIDE_INTERSTITIAL_ALARM)
            .handle<&UIIngame::firstOpen>(MailEnum::FIRST_INTERSTITIAL_SHOWED_THIS_SESSION)
            .handle<&UIIngame::hasFreshSave>(MailEnum::HAS_FRESH_SAVE)
            .handle<&UIIngame::newShuttle>(MailEnum::LAUNCH_MAX_FUEL)
            .handle<&UIIngame::newShuttle>(MailEnum::FULL_EVO_POINTS)
            .handle<&UIIngame::shuttleCompleted>(MailEnum::SHUTTLE_CONSTRACTION_COMPLETED)
            .handle<&UIIngame::RefreshShuttleEvoPointsProgress>(MailEnum::CHANGE_FUEL, 1)
            .handle<&UIIngame::RefreshShuttleEvoPointsProgress>(MailEnum::CHANGE_TARGET_TO_FUEL, 0)
            .handle<&UIIngame::RefreshShuttleEvoPointsProgress>(MailEnum::CHANGE_EVO_POINTS);
    return table;
}

void UIIngame::Start() {
    GOU::setActive(cheatButtons, false);
    _gameController = GameController::instance;
    RefreshCoinsValueNew();
    RefreshGemsValue();
    // The list holds pointers to the members, so references of the scene are read in place and not
    // copied.
    for (const Object* hidden :
         {&fx_GetGem, &fx_GetGoldDNA, &fx_GetX2, &fx_timewarp, &fx_ResetWorld, &tutorialTextObject,
          &uiVideoOfferButton, &uiStarterOffer, &uiRewardShareButton, &uiVaultReminder, &buyEvoTimer})
        GOU::setActive(*hidden, false);
    if (UIBranchSwitcher* switcher = SwitcherContainer.get()) switcher->gameObject().SetActive(false);
    // Looked up only when the scene has not bound one; ShowVaultReminder uses it to restart the
    // reminder's animation.
    if (!uiVaultReminderAnimator)
        if (Engine::GameObject* reminder = uiVaultReminder.get())
            if (auto* animator = reminder->GetComponent<Engine::Animator>())
                uiVaultReminderAnimator = animator->ref<Engine::Animator>();
    if (UIDnaBankPanelWidget* bank = dnaBankPanel.get())
        if (const auto data = PersistentDataManager::Instance()) bank->RefreshGems(data->dnaBankValue);
    // The text's parent is what gets hidden, because RefreshShuttleEvoPointsProgress later
    // switches that same parent on to show gained fuel.
    if (Engine::Text* fuel = shuttleButtonFuelText.get())
        if (Engine::Transform* container = fuel->transform().parent())
            container->gameObject().SetActive(false);
    if (Engine::Text* label = interstitialInfoText.get()) label->gameObject().SetActive(false);
}

// ---- counters ----

void UIIngame::RefreshCoinsValueNew() {
    // Covers a coin mail that arrives before Start, and a Start that ran before the board existed.
    if (!_gameController) _gameController = GameController::instance;
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    GOU::setText(coinsValueText, Utils::RoundNumber(data->Coins()));
    // Both windows are refreshed only while open, so frequent coin changes do not update widgets
    // that are not on screen.
    if (UIBuyEvo* shop = uiBuyEvo.get(); shop && shop->IsActive()) shop->RefreshWidgets();
    if (UIUpgrade* upgrades = uiUpgrade.get(); upgrades && upgrades->IsActive()) upgrades->RefreshWidgets();
}

// Goes through worlds, slots and the three branch grids, then stores, shows and snapshots the sum.
// Without a board or a record it returns before touching anything, so the previous income stays.
void UIIngame::RefreshCoinsPSValue() {
    GameController* gc = GameController::instance;
    const auto data = PersistentDataManager::Instance();
    if (!gc || !data) return;
    cpsCurrent = 0.0f;
    // Gold DNA adds a share to each creature's income. With 2 active, a multiplier of 10 and a
    // bonus of 5, the factor is 2 * 15 / 100 = 0.3, so a creature earning 100 counts as 130. The
    // casts keep the division from dropping the fraction.
    const float goldFactor =
        static_cast<float>(data->goldDNAActive) *
        static_cast<float>(gc->GOLD_DNA_MULTIPLIER + data->upgradesData.upgradeDNABonus) / 100.0f;
    // The last world is an index and is included in the loop, while the slots are a count and the
    // loop stops before it. Both come from the save, so they are clamped to the board's size
    // before they are used to look into the grids.
    const int lastWorld = std::clamp(data->worldUnlocked, 0, GameController::WORLDS - 1);
    const int slots = std::clamp(data->maxCreaturesNum, 0, GameController::SLOTS);
    for (int w = 0; w <= lastWorld; ++w) {
        float world = 0.0f;
        for (int s = 0; s < slots; ++s)
            for (const GameController::CreatureGrid* grid :
                 {&gc->creaturesArray, &gc->creaturesArrayCulture, &gc->creaturesArrayWar})
                if (const CreatureMover* mover = GameController::moverAt(*grid, w, s)) {
                    const float c = mover->CPScurrent();
                    world += c + c * goldFactor;
                }
        const auto& timers = data->x2Data.eraTimers;
        // A world without a timer entry counts as not doubled. The doubling covers the whole world
        // after the gold share: 130 becomes 260.
        const bool doubled = static_cast<std::size_t>(w) < timers.size() && timers[w] > 0.0f;
        cpsCurrent += doubled ? 2.0f * world : world;
    }
    data->coinsPS = cpsCurrent;
    // The stored income never holds the x2 boost; only the text shows it.
    const float shown = data->boostX2Cooldown > 0.0f ? data->coinsPS * 2.0f : data->coinsPS;
    GOU::setText(coinsPSValueText, Utils::RoundNumber(shown) + "/" + Localizator::GetLoc("sys_sec"));
    // Must come after coinsPS is written, because the snapshot includes it. Taken earlier, it
    // would hold the old income, and the next check would see a difference and sum again.
    coinsPSInputs.read(gc, data.get());
}

// Compares a fresh reading with the one taken after the last sum. If the board or the record is
// gone, the reading is empty and differs from a filled one, but RefreshCoinsPSValue then returns
// early and the label keeps its text.
void UIIngame::RefreshCoinsPSValueIfStale() {
    coinsPSProbe.read(GameController::instance, PersistentDataManager::Instance().get());
    if (coinsPSProbe != coinsPSInputs) RefreshCoinsPSValue();
}

// Formats the total once for the four labels, so they show the same number.
void UIIngame::RefreshGemsValue() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const std::string text = Utils::RoundNumber(static_cast<float>(data->GemsTotal()));
    for (const auto* label :
         {&gemsValueText, &gemsColValueText, &gemsValueLabText, &gemsValueLabIncubatorsText})
        GOU::setText(*label, text);
    // This step never lowers the stored peak: owning 80 gems after a peak of 120 leaves it at 120.
    data->gemsMaxValueOwned = std::max(data->gemsMaxValueOwned, data->GemsTotal());
}

void UIIngame::RefreshAlienDNAValue() {
    if (const auto data = PersistentDataManager::Instance())
        GOU::setText(alienDNAValueText, Utils::RoundNumber(data->alienDNA));
}

// Updates the bar on each call, but pops up the fuel text only for a positive fuelVal; zero or
// less means the bar alone.
void UIIngame::RefreshShuttleEvoPointsProgress(int fuelVal) {
    const auto data = PersistentDataManager::Instance();
    if (Engine::Image* bar = shuttleButtonProgressBar.get(); bar && data) {
        const ShuttleTaskManager& tasks = Vellicor::Managers::GrandManager::ShuttleTaskManager();
        // Launch preparation is the fallback, shown while no task with fuel is found.
        float fill = data->shuttle.prepareToLaunch.normalizedProgress();
        if (const ShuttleTaskModel* task = tasks.getLastTaskWithFuel()) {
            const GameController* gc = GameController::instance;
            // Past world index 5 the current branch's fuel sets the bar. Otherwise it is the
            // task's own share: 30 of 120 fills 0.25. A target of zero gives an empty bar instead
            // of a division by zero.
            fill = gc && gc->currentWorld > 5   ? tasks.getProgressFuelInBranch(data->currentBranch)
                   : task->TargetCount() > 0.0f ? task->currentCount / task->TargetCount()
                                                : 0.0f;
        }
        bar->setFillAmount(fill);
    }
    if (fuelVal <= 0) return;
    Engine::Text* text = shuttleButtonFuelText.get();
    if (!text) return;
    text->setText(Utils::Plus(std::to_string(fuelVal)));
    Engine::Transform* container = text->transform().parent();
    if (!container) return;
    // Off and on again, so its animation starts over.
    container->gameObject().SetActive(false);
    container->gameObject().SetActive(true);
    const GameController* gc = GameController::instance;
    // While the main canvas is hidden the text is still switched on, but its animation is not
    // asked for.
    if (gc && GOU::isActive(gc->canvasMain))
        if (auto* animator = container->gameObject().GetComponent<Engine::Animator>())
            animator->Play("FuelTextContainer_Show");
}

void UIIngame::ShowVaultReminder() {
    // Rebinding puts the animator back to its initial state, so a reminder shown again starts from
    // the beginning.
    if (Engine::Animator* animator = uiVaultReminderAnimator.get()) animator->Rebind();
    GOU::setActive(uiVaultReminder, true);
    GOU::setActive(icoNewBoost, true);
    if (UIBoosts* boosts = uiBoosts.get()) GOU::setActive(boosts->boostDNANewIco, true);
}

// The badges lit by ShowVaultReminder stay on; ShowBoostsWindow puts out icoNewBoost.
void UIIngame::HideVaultReminder() {
    GOU::setActive(uiVaultReminder, false);
}

// ---- effects ----

void UIIngame::WarpFXActivate() {
    GOU::setActive(fx_timewarp, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("fx_timewarp");
    // The check is needed because a coroutine cannot run on an inactive component.
    if (isActiveAndEnabled()) StartCoroutine(hideWarpFX());
}

Engine::Routine UIIngame::hideWarpFX() {
    co_await Engine::WaitForSeconds{kEffectSeconds};
    GOU::setActive(fx_timewarp, false);
}

void UIIngame::ResetWorldFXActivate() {
    GOU::setActive(fx_ResetWorld, true);
    if (isActiveAndEnabled()) StartCoroutine(hideResetFX());
}

// Everything after the wait runs when the effect ends, so the reset count is read then and not
// when the effect began.
Engine::Routine UIIngame::hideResetFX() {
    co_await Engine::WaitForSeconds{kEffectSeconds};
    GOU::setActive(fx_ResetWorld, false);
    // Off and on again restarts the fade's animation.
    GOU::setActive(tutorialFadeBlack, false);
    GOU::setActive(tutorialFadeBlack, true);
    const auto data = PersistentDataManager::Instance();
    // Earths are counted from 1: no resets, or no record, shows #1, and 2 resets show #3.
    const int resets = data ? data->worldResets : 0;
    GOU::setText(tutorialFadeBlackEarthNum,
                 Localizator::GetLoc("reset_world_earth") + " #" + std::to_string(resets + 1));
}

// ---- buttons ----

void UIIngame::ShowEvoShop() {
    const auto data = PersistentDataManager::Instance();
    // The press moves the tutorial on only while it waits for exactly this step, so later visits
    // to the shop leave it alone.
    if (data && data->tutorialStep == TutorialStep::clickShop)
        if (GameController* gc = GameController::instance)
            if (Tutorial* tutorial = gc->_tutorial.get()) tutorial->TutorialForward();
    show(uiBuyEvo);
    GOU::setActive(icoNewBuyEvo, false);
}

// Like the other openers with a badge, this treats a press as having seen the news and puts the
// badge out, even if the window is missing.
void UIIngame::ShowUpgradeWindow() {
    show(uiUpgrade);
    GOU::setActive(icoNewUpgrades, false);
}

void UIIngame::ShowBoostsWindow() {
    show(uiBoosts);
    GOU::setActive(icoNewBoost, false);
}

void UIIngame::ShowQuestWindow() {
    show(uiMessageQuest);
    GOU::setActive(icoNewQuest, false);
}

void UIIngame::ShowTrophyWindow() {
    show(uiMessageTrophy);
    GOU::setActive(icoNewTrophy, false);
}

void UIIngame::ShowLinkRewardWindow() {
    show(uiMessageGetRewardShareLink);
    // Here the button itself is hidden, not a badge, so it has to be shown again before another
    // press.
    GOU::setActive(uiRewardShareButton, false);
}

void UIIngame::ShowGemShop() {
    show(uiGemShop);
    // The tab is picked after Show, so this choice has the last word. ShowOfferShop opens the same
    // window on tab 1.
    if (UIGemShop* shop = uiGemShop.get()) shop->OpenTab(0);
}

void UIIngame::ShowOfferShop() {
    show(uiGemShop);
    if (UIGemShop* shop = uiGemShop.get()) shop->OpenTab(1);
}

void UIIngame::OnGemVaultOfferPressed() {
    // Goes through ShowGemShop and so lands on tab 0, not on the tab of ShowOfferShop.
    ShowGemShop();
    GOU::setActive(gemVaultOfferButton, false);
}

void UIIngame::ShowGemVault() {
    show(uiGemVault);
}

void UIIngame::ShowX2Window() {
    show(uIX2Window);
}

void UIIngame::ShowEvoPedia() {
    show(uiEvoPedia);
}

void UIIngame::ShowIncubator() {
    // This one is started through Init, not through the show helper that the other openers use.
    if (UIIncubator* incubator = uiIncubator.get()) incubator->Init();
}

void UIIngame::ShowCollections() {
    show(uiCollections);
    GOU::setActive(icoNewCollections, false);
}

void UIIngame::ShowLaboratory() {
    GOU::setActive(icoNewLab, false);
    show(uiLaboratory);
}

void UIIngame::ShowAlienResearch() {
    show(uiAlienResearch);
}

void UIIngame::ShowAlienDNAStorage() {
    show(uiStorageDNA);
}

void UIIngame::ShowShuttle() {
    show(uiShuttle);
    GOU::setActive(icoNewShuttle, false);
}

void UIIngame::ShowuiPrivacyCCPA() {
    show(uiPrivacyCCPA);
}

void UIIngame::ShowResetWorldWindow() {
    // The badge belongs to the boosts window, not to the HUD, so it is reached through uiBoosts
    // and skipped when that is absent.
    if (UIBoosts* boosts = uiBoosts.get()) GOU::setActive(boosts->goldDNANewIco, false);
    show(uiResetWorld);
}

void UIIngame::OnSpawnButtonPressed() {
    if (GameController* gc = GameController::instance) gc->SwitchWorld(0);
    GOU::setActive(icoMerger, false);
    // Being sent to world 0 also clears that world's new mark in the selector.
    if (UIWorldSelector* selector = uiWorldSelector.get()) selector->ShowNewWorldIcon(0, false);
}

// ---- mail handlers ----

void UIIngame::tick() {
    const Ad::Interstitial* scheduler = _interstitial.get();
    Engine::Text* label = interstitialInfoText.get();
    if (!scheduler || !label) return;
    const auto seconds = static_cast<int>(scheduler->time);
    label->setText(Localizator::GetLocFormat("ui_interstitial_timer", {std::to_string(seconds)}));
    // The cast above drops the fraction, so 20.9 seconds counts as 20 and keeps the label, while
    // 21 hides it. This clears a label left up when the timer has gone back to a longer wait.
    if (seconds > kInterstitialLabelLimit && label->gameObject().activeSelf())
        label->gameObject().SetActive(false);
}

void UIIngame::showBeforeInterstitial() {
    if (Engine::Text* label = interstitialInfoText.get()) label->gameObject().SetActive(true);
}

void UIIngame::showedInterstitial() {
    if (Engine::Text* label = interstitialInfoText.get()) label->gameObject().SetActive(false);
}

void UIIngame::firstOpen() {
    show(uiInterstitialReward);
}

void UIIngame::hasFreshSave(MailData inData, MailData inController) {
    using Vellicor::Models::PersistentData;
    // Mail data carries its type only at run time, so the save is checked before it is unpacked; a
    // wrong type is logged and dropped.
    if (!inData.is<std::shared_ptr<PersistentData>>()) {
        Engine::Log::warning("HAS_FRESH_SAVE without a saved game ({}); ignored", inData.kind());
        return;
    }
    UIMessageRemoteSaveFound* popup = uiMessageRemoteSaveFound.get();
    if (!popup) return;
    // The popup gets the save and its controller before Init, which is passed only the figures to
    // display. The controller is optional: another type in the mail leaves it null and the popup
    // still opens.
    popup->data = inData.as<std::shared_ptr<PersistentData>>();
    popup->controller = inController.is<std::shared_ptr<GameData::Controllers::AGameDataController>>()
                            ? inController.as<std::shared_ptr<GameData::Controllers::AGameDataController>>()
                            : nullptr;
    // The type check does not look inside the pointer, so senders must supply a save that is not
    // null.
    popup->Init(popup->data->timePlayed, popup->data->Coins(), static_cast<float>(popup->data->gems));
}

// Serves both the full fuel and the full evo points mail; ShowShuttle puts the badge out.
void UIIngame::newShuttle() {
    GOU::setActive(icoNewShuttle, true);
}

void UIIngame::shuttleCompleted() {
    // The flag goes into the record, while the badge lives only in the scene. ShowEvoShop clears
    // the badge and leaves the flag as it is.
    if (Vellicor::Models::PersistentData* data = _data.get()) data->newCreatureUnlocked = true;
    GOU::setActive(icoNewBuyEvo, true);
}
