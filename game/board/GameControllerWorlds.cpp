// Switching the world on screen and the branch of worlds 5 and 6.
#include <algorithm>
#include <cmath>

#include "features/quests/QuestManager.h"
#include "game/board/ComboLine.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/Camera.h"
#include "ui/hud/UIBranchSwitcher.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/popups/UIMessageTutorialBranch.h"
#include "ui/shuttle/UIShuttle.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace {

constexpr float kWorldHeight = 30.0f;  // the worlds are stacked this far apart
constexpr float kWorldMoveSeconds = 0.5f;
constexpr float kBranchOffset = 15.0f;
constexpr float kBranchMoveSeconds = 0.35f;
constexpr int kFirstBranchWorld = 5;
constexpr float kSwipeShare = 0.1f;  // of the screen height, in one fixed step

// What a world reset carries over; the rest of the record restarts as a new game.
struct KeptOnReset {
    int worldResets, launchedTimes, gems, gemsPurchased, dnaBankValue, dnaBankLevel, goldDNAActive;
    int purchaseLevel, evoMaxLevelAllTime, totalCredits;
    float boostX2Cooldown;
    bool firstEggClicked, secondEggClicked;
    Vellicor::Models::VaultReminderStruct vaultReminder;
    Vellicor::Models::DailyRewardStruct dailyReward;
    Vellicor::Models::UpgradesStruct upgrades;

    static KeptOnReset of(const Vellicor::Models::PersistentData& d) {
        return {d.worldResets,      d.launchedTimes,   d.gems,
                d.gemsPurchased,    d.dnaBankValue,    d.dnaBankLevel,
                d.goldDNAActive,    d.purchaseLevel,   d.evoMaxLevelAllTime,
                d.totalCredits,     d.boostX2Cooldown, d.firstEggClicked,
                d.secondEggClicked, d.vaultReminder,   d.dailyReward,
                d.upgradesData};
    }

    void writeBack(Vellicor::Models::PersistentData& d) const {
        d.worldResets = worldResets;
        d.launchedTimes = launchedTimes;
        d.gems = gems;
        d.gemsPurchased = gemsPurchased;
        d.dnaBankValue = dnaBankValue;
        d.dnaBankLevel = dnaBankLevel;
        d.goldDNAActive = goldDNAActive;
        d.purchaseLevel = purchaseLevel;
        d.boostX2Cooldown = boostX2Cooldown;
        d.evoMaxLevelAllTime = evoMaxLevelAllTime;
        d.totalCredits = totalCredits;
        d.firstEggClicked = firstEggClicked;
        d.secondEggClicked = secondEggClicked;
        d.vaultReminder = vaultReminder;
        d.dailyReward = dailyReward;
        // The per-run upgrades start over; the lasting ones stay.
        d.upgradesData = upgrades;
        Vellicor::Models::UpgradesStruct& u = d.upgradesData;
        u.eggSpawn = u.piggyBank = u.eggQuality = u.tapPower = u.merger = 0;
        u.upgradeWorld1 = u.upgradeWorld2 = u.upgradeWorld3 = u.upgradeWorld4 = 0;
        u.upgradeWorld5 = u.upgradeWorld6 = u.upgradeWorld7 = 0;
    }
};

}  // namespace

void GameController::SwitchWorld(int worldID) {
    if (!_dataManager) return;
    const int w = std::clamp(worldID, 0, WORLDS - 1);
    if (currentWorld == w + 1 || isSwitchingWorld) return;
    Engine::Log::info("SwitchWorld {}", w);
    if (CreatureMover* dragged = creatureDragging.get()) dragged->stopDrag();
    PersistentData& data = *_dataManager;
    UIIngame* hud = _uiIngame.get();
    if (hud) {
        if (UIBranchSwitcher* switcher = hud->SwitcherContainer.get()) {
            const bool show = w >= 4 && (data.level30mergedTimes > 1 || data.worldUnlocked >= 5);
            if (show && !data.branchTutorialShowed) {
                data.branchTutorialShowed = true;
                if (UIMessageTutorialBranch* tutorial = hud->uiMessageTutorialBranch.get()) tutorial->Show();
            }
            switcher->gameObject().SetActive(show);
        }
        if (data.worldUnlocked > 1 || data.worldResets > 0)
            GOU::setActive(hud->uiMerger, w <= data.upgradesData.merger);
        if (ComboLine* combo = hud->uiCombo.get()) {
            combo->comboMaxTaps = 5 * w + 10;
            if (combo->comboEvosTapped >= static_cast<float>(combo->comboMaxTaps))
                combo->comboEvosTapped = static_cast<float>(combo->comboMaxTaps - 1);
        }
    }
    isSwitchingWorld = true;
    if (Engine::Camera* camera = Engine::Camera::main())
        Engine::Tweens::DOMoveY(camera->transform(), kWorldHeight * static_cast<float>(w), kWorldMoveSeconds)
            .OnComplete([self = ref<GameController>()] {
                if (GameController* gc = self.get()) gc->isSwitchingWorld = false;
            });
    else
        isSwitchingWorld = false;
    if (hud) {
        if (UIWorldSelector* selector = hud->uiWorldSelector.get()) selector->SetCurrentWorld(w);
        if (data.shuttle.IsActive()) hud->RefreshShuttleEvoPointsProgress(0);
    }
    currentWorld = w + 1;
    GM::sendMail(MailEnum::SWITCH_LOCATION, w);
}

void GameController::SwitchBranch(int branch) {
    if (!_dataManager) return;
    Engine::Log::info("SwitchBranch {}", branch);
    if (CreatureMover* dragged = creatureDragging.get()) dragged->stopDrag();
    const BranchType b = branch == 2   ? BranchType::war
                         : branch == 1 ? BranchType::culture
                                       : BranchType::science;
    _dataManager->currentBranch = b;
    forBranchWorlds(&CreatureMover::StopMovement);
    Engine::GameObject* container = branchedWorldsContainer.get();
    if (!container) {
        forBranchWorlds(&CreatureMover::ResumeMovement);
    } else {
        const float x = b == BranchType::war       ? kBranchOffset
                        : b == BranchType::culture ? -kBranchOffset
                                                   : 0.0f;
        Engine::Tweens::DOMoveX(container->transform(), x, kBranchMoveSeconds)
            .OnComplete([self = ref<GameController>()] {
                if (GameController* gc = self.get()) gc->forBranchWorlds(&CreatureMover::ResumeMovement);
            });
    }
    GM::sendMail(MailEnum::CHANGE_TARGET_TO_FUEL);
}

void GameController::forBranchWorlds(void (CreatureMover::*action)()) {
    for (CreatureGrid* grid : {&creaturesArray, &creaturesArrayCulture, &creaturesArrayWar})
        for (int w = kFirstBranchWorld; w < WORLDS; ++w)
            for (int s = 0; s < SLOTS; ++s)
                if (CreatureMover* mover = moverAt(*grid, w, s)) (mover->*action)();
}

void GameController::ResetWorld() {
    if (!_dataManager) return;
    PersistentData& data = *_dataManager;
    // Nothing may outlive the board it works on: the merger and every creature tween end first, and a
    // camera or branch move in flight would otherwise swallow the switch back to the first world.
    StopMerger();
    if (CreatureMover* dragged = creatureDragging.get()) dragged->stopDrag();
    creatureDragging.reset();
    isDraggingCreature = false;
    killBoardTweens();
    data.worldResets += 1;
    GM::sendMail(MailEnum::WORLD_RESET, data.worldResets);
    SwitchWorld(0);
    data.goldDNAActive += data.goldDNA;
    Engine::Log::info("World reset {} goldDNA {} goldDNAActive {}", data.worldResets, data.goldDNA,
                      data.goldDNAActive);
    data.goldDNA = 0;
    const KeptOnReset kept = KeptOnReset::of(data);
    destroyCreatures(data.worldUnlocked);
    data.tutorialStep = TutorialStep::init;
    data.evoMaxLevel = 0;
    data.evoMaxLevelAllTime = 0;
    data.Coins(0.0f);
    data.coinsPS = 0.0f;
    data.level30mergedTimes = 0;
    startBoard();
    if (UIIngame* hud = _uiIngame.get())
        if (UIWorldSelector* selector = hud->uiWorldSelector.get()) selector->SetCurrentWorld(0);
    SwitchBranch(0);
    kept.writeBack(data);
    if (UIIngame* hud = _uiIngame.get()) {
        hud->RefreshCoinsPSValue();
        hud->RefreshGemsValue();
    }
    if (QuestManager* quests = QuestManager::instance) quests->Init();
    data.offerData.weeklyOfferShowed = false;
    data.mergerCooldown = 0.0f;
    saveAll(false);
    GM::sendMail(MailEnum::WORLD_RESETED);
}

void GameController::killBoardTweens() {
    for (CreatureGrid* grid : {&creaturesArray, &creaturesArrayCulture, &creaturesArrayWar})
        for (auto& row : *grid)
            for (auto& cell : row)
                if (Engine::GameObject* object = cell.get()) Engine::Tweens::Kill(*object);
    if (Engine::Camera* camera = Engine::Camera::main()) Engine::Tweens::Kill(camera->transform());
    if (Engine::GameObject* container = branchedWorldsContainer.get())
        Engine::Tweens::Kill(container->transform());
    isSwitchingWorld = false;
}

void GameController::FixedUpdate() {
    if (!_dataManager || currentGameMode != GameMode::normal || _dataManager->worldUnlocked < 1) return;
    const Engine::Input& input = Engine::Runtime::current().input();
    if (input.touchCount() < 1 || isGui != 0) return;
    const Engine::Touch touch = input.GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Moved) return;
    // The engine gives the movement since the last fixed step, so each step sees a flick's movement
    // exactly once, however many frames ran in between.
    const float dy = touch.deltaPosition.y;
    if (std::abs(dy) <= kSwipeShare * static_cast<float>(input.screenHeight())) return;
    const int step = dy > 0.0f ? 1 : -1;
    SwitchWorld(std::clamp(currentWorld - 1 - step, 0, _dataManager->worldUnlocked));
}
