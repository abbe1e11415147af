// Switching the world on screen and the branch of worlds 5 and 6, the world reset, the zoo camera, and
// the board controller's small entries (share, rate-us, offerwall).
#include <algorithm>
#include <cmath>
#include <string>

#include "features/laboratory/LabController.h"
#include "features/offers/OffersManager.h"
#include "features/quests/QuestManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/ComboLine.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/save/PersistentData.h"
#include "platform/config/Settings.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/UIBranchSwitcher.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/popups/UIMessageGetReward.h"
#include "ui/popups/UIMessageRateUs.h"
#include "ui/popups/UIMessageTutorialBranch.h"
#include "ui/shuttle/UIShuttle.h"
#include "ui/upgrades/UIUpgrade.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace {

// SwitchWorld ignores further calls while the camera is moving, so this is also the shortest time
// between two world switches that reach their end.
constexpr float kWorldMoveSeconds = 0.5f;
constexpr float kBranchMoveSeconds = 0.35f;
// On a screen 1920 pixels high the finger has to travel more than 192 pixels within one fixed
// step.
constexpr float kSwipeShare = 0.1f;  // of the screen height, in one fixed step
// A drag of 300 pixels moves the zoo camera by one world unit.
constexpr float kZooPanPixelsPerUnit = 300.0f;
constexpr float kCameraDepth = -10.0f;
constexpr float kShareRewardSeconds = 60.0f * 5.0f;  // the share reward is five minutes of income

// The share link's path by the localiser's language name; any other language shares the plain one.
struct SharePath {
    const char* language;
    const char* path;
};
constexpr SharePath kSharePaths[] = {{"RU", "/vkr_ru"}, {"EN", "/vkr_en"}, {"DE", "/vkr_de"}};
constexpr const char* kSharePathOther = "/vkr";

// The match is exact and case-sensitive: "DE" gives "/vkr_de", while "de" or "FR" falls through to
// the plain path.
std::string shareLinkPath(const std::string& inLanguage) {
    for (const SharePath& entry : kSharePaths)
        if (inLanguage == entry.language) return entry.path;
    return kSharePathOther;
}

// What a world reset carries over; the rest of the record restarts as a new game.
struct KeptOnReset {
    int worldResets, launchedTimes, gems, gemsPurchased, dnaBankValue, dnaBankLevel, goldDNAActive;
    int purchaseLevel, evoMaxLevelAllTime, totalCredits;
    float boostX2Cooldown;
    bool firstEggClicked, secondEggClicked;
    Vellicor::Models::VaultReminderStruct vaultReminder;
    Vellicor::Models::DailyRewardStruct dailyReward;
    Vellicor::Models::UpgradesStruct upgrades;

    // The braces fill the struct by position, so this list has to follow the order in which the
    // fields are declared. Two swapped ints would still compile and would silently exchange, say,
    // gems and launchedTimes across a reset.
    static KeptOnReset of(const Vellicor::Models::PersistentData& d) {
        return {d.worldResets,      d.launchedTimes,   d.gems,
                d.gemsPurchased,    d.dnaBankValue,    d.dnaBankLevel,
                d.goldDNAActive,    d.purchaseLevel,   d.evoMaxLevelAllTime,
                d.totalCredits,     d.boostX2Cooldown, d.firstEggClicked,
                d.secondEggClicked, d.vaultReminder,   d.dailyReward,
                d.upgradesData};
    }

    // Runs after startBoard, so the values taken before the reset win over whatever the new game
    // wrote into the same fields.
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
        // The whole upgrades struct has just been copied back, so an upgrade survives a reset
        // unless it is set to zero here. A new upgrade that should start over has to be added to
        // these lines.
        u.eggSpawn = u.piggyBank = u.eggQuality = u.tapPower = u.merger = 0;
        u.upgradeWorld1 = u.upgradeWorld2 = u.upgradeWorld3 = u.upgradeWorld4 = 0;
        u.upgradeWorld5 = u.upgradeWorld6 = u.upgradeWorld7 = 0;
    }
};

}  // namespace

// Takes a zero-based world, while currentWorld counts from one. The HUD is set for the new world
// first, then the camera starts its move, and currentWorld changes at once rather than on arrival.
// A call for the world already shown, or one made during a move, does nothing at all, not even a
// HUD refresh.
void GameController::SwitchWorld(int worldID) {
    if (!_dataManager) return;
    // An index out of range lands on the nearest world: -1 becomes 0, and anything past the end
    // becomes WORLDS - 1.
    const int w = std::clamp(worldID, 0, WORLDS - 1);
    if (currentWorld == w + 1 || isSwitchingWorld) return;
    Engine::Log::info("SwitchWorld {}", w);
    // The board is about to scroll away under the finger, so a creature being dragged is let go
    // before the camera starts.
    if (CreatureMover* dragged = creatureDragging.get()) dragged->stopDrag();
    PersistentData& data = *_dataManager;
    UIIngame* hud = _uiIngame.get();
    if (hud) {
        if (UIBranchSwitcher* switcher = hud->SwitcherContainer.get()) {
            // Index 4 is the fifth world, the first one for which the switcher can appear. Having
            // arrived there is not enough: the record must also show more than one level 30 merge
            // or at least five in worldUnlocked.
            const bool show = w >= 4 && (data.level30mergedTimes > 1 || data.worldUnlocked >= 5);
            if (show && !data.branchTutorialShowed) {
                // The flag is set before the popup is looked up, so the tutorial gets one attempt
                // per record.
                data.branchTutorialShowed = true;
                if (UIMessageTutorialBranch* tutorial = hud->uiMessageTutorialBranch.get()) tutorial->Show();
            }
            switcher->gameObject().SetActive(show);
        }
        // In a first run with worldUnlocked still at 1 or below, the merger button is left as it
        // is. After that it shows up to the world its upgrade has reached: with merger at 2 it is
        // visible for w of 0, 1 and 2.
        if (data.worldUnlocked > 1 || data.worldResets > 0)
            GOU::setActive(hud->uiMerger, w <= data.upgradesData.merger);
        if (ComboLine* combo = hud->uiCombo.get()) {
            // The limit grows by five taps a world: 10 for the first, 30 for the fifth. Going back
            // can leave the count above the lower limit, so 25 taps brought from the fifth world
            // to the first are cut to 9, one short of the new limit.
            combo->comboMaxTaps = 5 * w + 10;
            if (combo->comboEvosTapped >= static_cast<float>(combo->comboMaxTaps))
                combo->comboEvosTapped = static_cast<float>(combo->comboMaxTaps - 1);
        }
    }
    // Raised before the tween starts and lowered by its completion. Code that kills the camera's
    // tween has to lower the flag itself, as killBoardTweens and SwitchGameMode do, or later
    // switches would be refused.
    isSwitchingWorld = true;
    if (Engine::Camera* camera = Engine::Camera::main())
        Engine::Tweens::DOMoveY(camera->transform(), BoardGeometry::WORLD_HEIGHT * static_cast<float>(w),
                                kWorldMoveSeconds)
            .OnComplete([self = ref<GameController>()] {
                // The tween can outlast the controller, so the callback holds a ref and checks it
                // instead of capturing this.
                if (GameController* gc = self.get()) gc->isSwitchingWorld = false;
            });
    else
        isSwitchingWorld = false;
    if (hud) {
        if (UIWorldSelector* selector = hud->uiWorldSelector.get()) selector->SetCurrentWorld(w);
        if (data.shuttle.IsActive()) hud->RefreshShuttleEvoPointsProgress(0);
    }
    // Set before the mail goes out, so a receiver that reads currentWorld finds the new world. The
    // mail itself carries the zero-based index: for the third world currentWorld is 3 and the mail
    // says 2.
    currentWorld = w + 1;
    GM::sendMail(MailEnum::SWITCH_LOCATION, w);
}

// 1 selects culture, 2 selects war, and any other number selects science. The branch is recorded
// at once, and the container holding the branched worlds then slides sideways while the camera
// stays where it is.
void GameController::SwitchBranch(int branch) {
    if (!_dataManager) return;
    Engine::Log::info("SwitchBranch {}", branch);
    if (CreatureMover* dragged = creatureDragging.get()) dragged->stopDrag();
    const BranchType b = branch == 2   ? BranchType::war
                         : branch == 1 ? BranchType::culture
                                       : BranchType::science;
    _dataManager->currentBranch = b;
    // The creatures stand still while their container slides, and the tween's completion sets them
    // moving again. With no container there is no tween to do that, so they are resumed straight
    // away.
    forBranchWorlds(&CreatureMover::StopMovement);
    Engine::GameObject* container = branchedWorldsContainer.get();
    if (!container) {
        forBranchWorlds(&CreatureMover::ResumeMovement);
    } else {
        // The container moves opposite to what it reveals: at +BRANCH_OFFSET for war, whatever
        // lies at -BRANCH_OFFSET inside it comes to x = 0.
        const float x = b == BranchType::war       ? BoardGeometry::BRANCH_OFFSET
                        : b == BranchType::culture ? -BoardGeometry::BRANCH_OFFSET
                                                   : 0.0f;
        Engine::Tweens::DOMoveX(container->transform(), x, kBranchMoveSeconds)
            .OnComplete([self = ref<GameController>()] {
                if (GameController* gc = self.get()) gc->forBranchWorlds(&CreatureMover::ResumeMovement);
            });
    }
    // Sent as soon as the slide has started, so receivers must not assume that the container has
    // arrived.
    GM::sendMail(MailEnum::CHANGE_TARGET_TO_FUEL);
}

// Calls the given method on the creatures of all three branches, not just the selected one,
// because the three slide together. Worlds before FIRST_BRANCH_WORLD are left out, and empty slots
// are skipped.
void GameController::forBranchWorlds(void (CreatureMover::*action)()) {
    for (CreatureGrid* grid : {&creaturesArray, &creaturesArrayCulture, &creaturesArrayWar})
        for (int w = BoardGeometry::FIRST_BRANCH_WORLD; w < WORLDS; ++w)
            for (int s = 0; s < SLOTS; ++s)
                if (CreatureMover* mover = moverAt(*grid, w, s)) (mover->*action)();
}

// The order matters throughout: stop what is running, move to the first world, bank the gold DNA,
// take the snapshot, clear the board and start a new one, write the snapshot back, and only then
// refresh the HUD and save.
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
    // Counted before SwitchWorld, which reads worldResets to decide on the merger button, and
    // before the snapshot, which would otherwise bring the old count back.
    data.worldResets += 1;
    GM::sendMail(MailEnum::WORLD_RESET, data.worldResets);
    SwitchWorld(0);
    if (UIIngame* hud = _uiIngame.get()) hud->ResetWorldFXActivate();
    // Gold DNA earned in this run becomes active now: with 10 active and 5 earned, 15 are active
    // and the earned count returns to 0. The event is logged before the zeroing so that it still
    // reports the 5.
    data.goldDNAActive += data.goldDNA;
    AnalyticsManager::Log::WorldReset(data.worldResets, data.goldDNA, data.goldDNAActive);
    data.goldDNA = 0;
    // Has to follow the two changes above, which it must include, and precede the clearing below,
    // which it must outlast.
    const KeptOnReset kept = KeptOnReset::of(data);
    // Needs worldUnlocked as it was in the old run, so it comes before startBoard.
    destroyCreatures(data.worldUnlocked);
    data.tutorialStep = TutorialStep::init;
    data.evoMaxLevel = 0;
    // Zero only while the new board is being set up; writeBack restores the all-time value from
    // the snapshot.
    data.evoMaxLevelAllTime = 0;
    data.Coins(0.0f);
    data.coinsPS = 0.0f;
    data.level30mergedTimes = 0;
    startBoard();
    resetSelectors();
    // Comes before the HUD refresh so that gems and upgrades are drawn with their kept values.
    kept.writeBack(data);
    refreshHudAfterReset();
    if (QuestManager* quests = QuestManager::instance) quests->Init();
    if (OffersManager* offers = OffersManager::instance) offers->CheckOffers();
    data.offerData.weeklyOfferShowed = false;
    data.mergerCooldown = 0.0f;
    // Saved once everything is in place, including the two fields just cleared, so that no
    // half-reset record is written from here.
    saveAll(false);
    // WORLD_RESET went out before the board was touched; this one tells receivers that the new
    // board and record are ready.
    GM::sendMail(MailEnum::WORLD_RESETED);
}

// SwitchWorld(0) returns early when the first world is already on screen, and otherwise ran before
// the record was cleared, so the selector is set again here.
void GameController::resetSelectors() {
    UIIngame* hud = _uiIngame.get();
    UIWorldSelector* selector = hud ? hud->uiWorldSelector.get() : nullptr;
    if (selector) {
        selector->SetCurrentWorld(0);
        // The worlds closed again: their buttons go with them.
        selector->RefreshButtons();
    }
    // Through the switcher, so that its tabs show science selected too.
    if (UIBranchSwitcher* switcher = hud ? hud->SwitcherContainer.get() : nullptr)
        switcher->OnSwitchButton(0);
    else
        SwitchBranch(0);
}

// Reads the record as it stands, so it has to run after writeBack.
void GameController::refreshHudAfterReset() {
    UIIngame* hud = _uiIngame.get();
    if (!hud) return;
    hud->RefreshCoinsValueNew();
    hud->RefreshCoinsPSValue();
    hud->RefreshGemsValue();
    if (UIUpgrade* upgrades = hud->uiUpgrade.get()) upgrades->RefreshWidgets();
    GOU::setActive(hud->uiVideoOfferButton, false);
    GOU::setActive(hud->uiDailyRewardButton, false);
}

// Covers the creatures of all three branches in every world, then the camera and the branch
// container. The camera's completion callback would have lowered isSwitchingWorld, so that is done
// here by hand.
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
    if (!_dataManager) return;
    if (currentGameMode == GameMode::zoo)
        panZooCamera();
    else
        swipeWorlds();
}

// Only the first touch counts, and nothing happens while isGui is non-zero. Movement is not added
// up over steps, so a slow drag never switches worlds, however long it is.
void GameController::swipeWorlds() {
    if (_dataManager->worldUnlocked < 1) return;
    const Engine::Input& input = Engine::Runtime::current().input();
    if (input.touchCount() < 1 || isGui != 0) return;
    const Engine::Touch touch = input.GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Moved) return;
    // The engine gives the movement since the last fixed step, so each step sees a flick's movement
    // exactly once, however many frames ran in between.
    const float dy = touch.deltaPosition.y;
    if (std::abs(dy) <= kSwipeShare * static_cast<float>(input.screenHeight())) return;
    const int step = dy > 0.0f ? 1 : -1;
    // Moving up the screen leads to the lower world: with currentWorld at 3 and dy positive, 3 - 1
    // - 1 gives index 1, the second world. worldUnlocked serves as the highest index a swipe can
    // reach.
    SwitchWorld(std::clamp(currentWorld - 1 - step, 0, _dataManager->worldUnlocked));
}

// The flag is cleared first and raised only once a pan is certain, so each early return leaves it
// false. A creature being dragged or pressed takes the touch away from the map.
void GameController::panZooCamera() {
    isDraggingZooMap = false;
    if (isDraggingCreature || isClickedCreatureZoo) return;
    const Engine::Input& input = Engine::Runtime::current().input();
    if (input.touchCount() < 1) return;
    const Engine::Touch touch = input.GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Moved || isGui != 0) return;
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::Vector3 from = camera->transform().position();
    // Subtracting makes the scene follow the finger: 300 pixels to the right move the camera one
    // unit to the left.
    Engine::Vector2 to{from.x - touch.deltaPosition.x / kZooPanPixelsPerUnit,
                       from.y - touch.deltaPosition.y / kZooPanPixelsPerUnit};
    isDraggingZooMap = true;
    // A point inside the box is its own closest point, so this changes the target only when the
    // pan would leave the area. Without a lab or a box the pan is unlimited.
    if (const LabController* lab = _labController.get())
        if (const Engine::BoxCollider2D* area = lab->zooCameraBounds.get()) to = area->ClosestPoint(to);
    camera->transform().setPosition({to.x, to.y, kCameraDepth});
}

void GameController::ShowShareWidget() {
    Engine::Runtime& runtime = Engine::Runtime::current();
    std::string host = runtime.settings().get(Engine::Settings::SHARE_LINK_HOST);
    // The paths begin with a slash, so those at the end of the host are dropped to avoid doubling
    // it.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    const std::string link = host + shareLinkPath(Vellicor::Localizator::locString);
    AnalyticsManager::LogEvent("share_clicked");
    // The desktop has no share sheet: the link goes to the clipboard, from where the player shares it.
    runtime.device().setClipboard(link);
    Engine::Log::info("share link {} copied to the clipboard", link);
    // Without a record the popup gets a reward of 0. At 20 coins a second it gets 20 * 300 = 6000.
    const float coinsPS = _dataManager ? _dataManager->coinsPS : 0.0f;
    if (UIIngame* hud = _uiIngame.get())
        if (UIMessageGetReward* reward = hud->uiMessageGetReward.get())
            reward->Init(coinsPS * kShareRewardSeconds);
}

void GameController::showRateUs() {
    Engine::Log::info("ZORV showRateUs() start");
    StartCoroutine(UIMessageRateUs::requestReviewFlow());
}

void GameController::ShowOfferwall() {
    AdManager::showOfferwall(OfferWallEnum::DefaultOfferWall);
}
