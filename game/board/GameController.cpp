/*
 * Brings the merge board up, takes it down and answers lookups for cells, branches, capacity and
 * names. Awake publishes the instance only if the coordinator agrees to start; Start then runs
 * startBoard, which takes the saved record, spawns a first egg where one is needed, fits the HUD
 * to the saved progress, and only after that sends GC_START and calls RefreshAfterSleep. Each
 * branch has its own grid, area list and saved array, so one branch value must select all three.
 * Code here that empties grid cells also raises boardVersion.
 */
#include "game/board/GameController.h"

#include <algorithm>

#include "core_library/backend/BackendController.h"
#include "features/calendar/EventManager.h"
#include "features/quests/QuestManager.h"
#include "features/zoo/ZooManager.h"
#include "features/zoo/ZooMover.h"
#include "game/audio_text/Localizator.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/TutorialStep.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/twod/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageTutorialShuttle.h"
#include "ui/shops/UIDnaBankPanelWidget.h"

using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

// Set in Awake and cleared in OnDestroy or the destructor, so it stays null when Awake hands over
// to the loader.
GameController* GameController::instance = nullptr;

namespace {

// Coins per second of one creature, by level - 1.
const std::vector<float>& incomeTable() {
    static const std::vector<float> table = {
        0.5f,       1.5f,       4.0f,       9.5f,      21.0f,     45.0f,      // 1-6
        100.0f,     220.0f,     500.0f,     1000.0f,   2100.0f,   4700.0f,    // 7-12
        11000.0f,   23500.0f,   50000.0f,   100000.0f, 210000.0f, 465000.0f,  // 13-18
        1075000.0f, 2500000.0f, 5500000.0f, 1.2e7f,    2.5e7f,    5.5e7f,     // 19-24
        1.2e8f,     2.5e8f,     5.2e8f,     1.1e9f,    2.28e9f,   4.6e9f,     // 25-30
        1e10f,      2.2e10f,    5.05e10f,   1.23e11f,  3e11f,     8e11f,      // 31-36
        2e12f,      4.7e12f,    1.05e13f,   2.3e13f,   4.95e13f,  1.05e14f,   // 37-42
    };
    return table;
}

// A level outside the list counts as never reached, so a short or empty list hides controls
// instead of reading past its end.
bool knownAllTime(const Vellicor::Models::PersistentData& inData, int inLevel) {
    const auto& known = inData.creaturesInventAllTime;
    return inLevel >= 0 && static_cast<std::size_t>(inLevel) < known.size() && known[inLevel];
}

// An unbound component becomes a null reference, which GOU::setActive accepts.
Engine::Ref<Engine::GameObject> objectOf(const Engine::Component* inComponent) {
    return inComponent ? inComponent->gameObject().ref() : nullptr;
}

}  // namespace

UIIngame* GameController::hud() {
    return instance ? instance->_uiIngame.get() : nullptr;
}

GameController::GameController() : evosIncome(incomeTable()) {}

GameController::~GameController() {
    // The comparison matters when scenes overlap: a controller destroyed late must not clear the
    // pointer a newer one has set.
    if (instance == this) instance = nullptr;
}

const Vellicor::Bean::BeanTable& GameController::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<GameController>().inject(&GameController::zooManager);
    return table;
}

// ---- creation and start -------------------------------------------------------------------------

void GameController::Awake() {
    com::tamblix::backend::BackendController::Instance();
    const GameData::GameDataManager* coordinator = GameData::GameDataManager::Inst();
    if (!coordinator || !coordinator->StartGame()) {
        // Opened without the loader: the loader builds what the board needs first.
        Engine::SceneManager::LoadScene("SceneLoader");
        // Leaves startedFromLoader_ false, so Start does nothing on this controller while the
        // loader scene is on its way.
        return;
    }
    Engine::Log::info("GameController Awake");
    instance = this;
    creaturesArray = creaturesArrayCulture = creaturesArrayWar = CreatureGrid{};
    // Emptying the grids changes cells too, so the income must be summed again.
    ++boardVersion;
    isDataInitialized = false;
    startedFromLoader_ = true;
}

void GameController::Start() {
    if (startedFromLoader_) startBoard();
}

void GameController::OnDestroy() {
    StopMerger();
    if (instance == this) instance = nullptr;
}

// The order matters: the record comes first because nearly every later step reads it, and without
// one the board stays unstarted.
void GameController::startBoard() {
    Engine::Log::info("GameController Start");
    _dataManager = PersistentDataManager::Instance();
    if (!_dataManager) {
        Engine::Log::error("GameController Start Error 1");
        return;
    }
    startedOnce_ = true;
    // Held false throughout the start; the last line sets it only when the piggyBank upgrade is
    // below 1.
    _dataManager->isOfflineTimerResetOk = false;
    GOU::setActive(canvasMain, true);
    GOU::setActive(canvasZoo, false);
    isDraggingZooMap = false;
    UIIngame* hud = _uiIngame.get();
    if (hud) {
        GOU::setActive(hud->fullText, false);
        GOU::setActive(hud->icoMerger, false);
        GOU::setActive(hud->tutorialFadeBlack, false);
    }
    // worldData[0] is read below without a size check, so the world list must have an entry once
    // this returns.
    FillInitialData();

    currentWorld = 1;
    if (!_dataManager->firstEggClicked && _dataManager->tutorialStep < TutorialStep::beforeClickShop)
        SpawnEgg();
    // Reads the count after the tutorial egg above, so if that spawn was counted here no second
    // egg follows.
    if (_dataManager->worldData[0].creaturesNum == 0) SpawnEgg();
    hideLevelsNeverReached();
    showMergerAndTanks();

    if (hud) {
        hud->RefreshCoinsPSValue();
        GOU::setActive(hud->uiCreatureOfferButton, false);
    }
    // The flag makes the half volume a one-time default; without it a volume the player later set
    // to 0 would jump back at the next start.
    if (!_dataManager->isMusicSetUp) {
        _dataManager->musicVolume = 0.5f;
        _dataManager->isMusicSetUp = true;
    }
    if (!_dataManager->isSoundSetUp) {
        _dataManager->soundVolume = 0.5f;
        _dataManager->isSoundSetUp = true;
    }
    if (hud) hud->RefreshGemsValue();
    if (Vellicor::Localizator* localizator = Vellicor::Localizator::instance) localizator->SwitchFont();
    refreshShuttleAndZooButtons();

    createAutosave();
    // Attaching comes before GC_START is sent, so beans already active have the chance to hear it.
    registerSceneBeans();
    GM::sendMail(MailEnum::GC_START);
    Engine::Log::info("GameController RefreshAfterSleep on start");
    RefreshAfterSleep();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->ToggleMusic();
        sound->ToggleMute();
    }
    if (_dataManager->upgradesData.piggyBank < 1) _dataManager->isOfflineTimerResetOk = true;
}

// Only hides, never shows, and tests each level separately. With levels 1 to 4 known, the panels
// and quest button are left as they were, while the upgrade, boosts, DNA bank and offer buttons
// go.
void GameController::hideLevelsNeverReached() {
    UIIngame* hud = _uiIngame.get();
    if (!hud) return;
    const PersistentData& data = *_dataManager;
    if (!knownAllTime(data, 1)) {
        // The timer image sits inside the panel, so its parent is hidden to take the whole panel
        // away.
        if (Engine::Image* timer = hud->spawnTimerImg.get())
            if (Engine::Transform* panel = timer->transform().parent()) panel->gameObject().SetActive(false);
        GOU::setActive(hud->upperPanel, false);
        GOU::setActive(hud->upperPanelImageBlack, false);
    }
    if (!knownAllTime(data, 2)) {
        GOU::setActive(hud->questButton, false);
        GOU::setActive(hud->trophyButton, false);
    }
    if (!knownAllTime(data, 4)) GOU::setActive(hud->lowerPanel, false);
    if (!knownAllTime(data, 5)) GOU::setActive(hud->upgradeButton, false);
    if (!knownAllTime(data, 6)) {
        GOU::setActive(hud->boostsButton, false);
        GOU::setActive(objectOf(hud->dnaBankPanel.get()), false);
        GOU::setActive(hud->uiCreatureOfferButton, false);
        // After at least one world reset these two stay available even while level 6 is unknown.
        if (data.worldResets == 0) {
            GOU::setActive(hud->uiBoostX2, false);
            GOU::setActive(hud->collectionButton, false);
        }
    }
}

void GameController::showMergerAndTanks() {
    PersistentData& data = *_dataManager;
    UIIngame* hud = _uiIngame.get();
    // A player back in the first world after a reset sees the merger, but its ready icon below
    // still needs a second world.
    if (hud) GOU::setActive(hud->uiMerger, data.worldUnlocked > 1 || data.worldResets > 0);
    auto& tanks = data.incubator.tanks;
    // Tank i opens once worldUnlocked exceeds i: a value of 2 opens tanks 0 and 1. Tanks are never
    // locked again here, and a shorter saved list ends the loop early.
    for (int i = 0; i < 3 && static_cast<std::size_t>(i) < tanks.size(); ++i)
        if (data.worldUnlocked > i) tanks[static_cast<std::size_t>(i)].unlocked = true;
    if (hud && data.mergerCooldown <= 0.0f) {
        GOU::setActive(hud->uiMergerTimer, false);
        if (data.worldUnlocked > 1) GOU::setActive(hud->icoMerger, true);
    }
}

void GameController::refreshShuttleAndZooButtons() {
    UIIngame* hud = _uiIngame.get();
    if (!hud) return;
    const PersistentData& data = *_dataManager;
    const bool active = data.shuttle.IsActive();
    GOU::setActive(hud->shuttleButton, active);
    GOU::setActive(hud->shuttleButtonGreen, false);
    // Depends on flights made, not on an active programme, so the zoo button can show while the
    // shuttle button is hidden.
    GOU::setActive(hud->zooButton, data.shuttle.flyCount > 0);
    // Hidden first, then shown again only during the event and while the starter offer is not on
    // screen, so the two offers do not compete.
    GOU::setActive(hud->gemVaultOfferButton, false);
    if (GrandManager::EventManager().showingEvent("HAPPY_NEW_YEAR2020") && data.worldUnlocked > 0 &&
        !GOU::isActive(hud->uiStarterOffer))
        GOU::setActive(hud->gemVaultOfferButton, true);
    if (active) hud->RefreshShuttleEvoPointsProgress(0);
}

void GameController::registerSceneBeans() {
    // Inactive windows too: they are injected now and subscribed once they open.
    for (Vellicor::Bean::BeanComponent* bean :
         Engine::Object::FindObjectsOfType<Vellicor::Bean::BeanComponent>(true))
        GrandManager::attachBean(bean->beanRef());
}

// ---- shared helpers -------------------------------------------------------------------------------

CreatureMover* GameController::moverAt(const CreatureGrid& inGrid, int inWorld, int inSlot) {
    // inWorld counts from 0, unlike currentWorld, which counts from 1; a world of 7 or a slot of
    // 20 gives null.
    if (inWorld < 0 || inWorld >= WORLDS || inSlot < 0 || inSlot >= SLOTS) return nullptr;
    Engine::GameObject* object =
        inGrid[static_cast<std::size_t>(inWorld)][static_cast<std::size_t>(inSlot)].get();
    if (!object || object->destroyPending()) return nullptr;
    return object->GetComponent<CreatureMover>();
}

// Returns the live grid, not a copy. A caller that writes a cell through it must raise
// boardVersion itself.
GameController::CreatureGrid& GameController::gridOfBranch(BranchType inBranch) {
    switch (inBranch) {
        case BranchType::war:
            return creaturesArrayWar;
        case BranchType::culture:
            return creaturesArrayCulture;
        default:
            return creaturesArray;
    }
}

std::vector<GameController::Area>& GameController::areasOfBranch(BranchType inBranch) {
    switch (inBranch) {
        case BranchType::war:
            return worldBoundsWar;
        case BranchType::culture:
            return worldBoundsCulture;
        default:
            return worldBounds;
    }
}

// Needs a loaded record: unlike capacity(), it dereferences _dataManager without a check.
std::vector<WorldStruct>& GameController::savedOfBranch(BranchType inBranch) {
    switch (inBranch) {
        case BranchType::war:
            return _dataManager->worldDataWar;
        case BranchType::culture:
            return _dataManager->worldDataCulture;
        default:
            return _dataManager->worldData;
    }
}

// The clamp keeps slot loops inside a grid row: a saved 0 becomes 1 and a saved 25 becomes 20.
// Without a record the base 16 applies.
int GameController::capacity() const {
    if (!_dataManager) return MAX_CREATURES;
    return std::clamp(_dataManager->maxCreaturesNum, 1, SLOTS);
}

// Goes through screen pixels: the camera projects the point, then the canvas converts it, with z
// set to 0. If the camera, HUD or canvas is lacking, the world point comes back unchanged.
Engine::Vector3 GameController::worldToHud(Engine::Vector3 inWorld) {
    const Engine::Camera* camera = Engine::Camera::main();
    const GameController* gc = instance;
    const UIIngame* hud = gc ? gc->_uiIngame.get() : nullptr;
    const Engine::GameObject* container = hud ? hud->fxContainer.get() : nullptr;
    const Engine::Canvas* canvas = container ? Engine::Canvas::of(*container) : nullptr;
    if (!camera || !canvas) return inWorld;
    const Engine::Vector2 at = canvas->screenToCanvas(camera->WorldToScreenPoint(inWorld));
    return {at.x, at.y, 0.0f};
}

// Level 0 in slot 3 gives "Egg_s3"; level 5 there gives "Creature_s3_L5".
std::string GameController::creatureName(int inLevel, int inSlot) {
    if (inLevel <= 0) return "Egg_s" + std::to_string(inSlot);
    return "Creature_s" + std::to_string(inSlot) + "_L" + std::to_string(inLevel);
}

// Takes a world index from 0: 6 or more clears all seven worlds, and -1 clears none but still
// raises boardVersion. The saved arrays are not touched, so a caller that wants the record emptied
// must do that too.
void GameController::destroyCreatures(int inLastWorld) {
    const int last = std::clamp(inLastWorld, -1, WORLDS - 1);
    for (CreatureGrid* grid : {&creaturesArray, &creaturesArrayCulture, &creaturesArrayWar})
        for (int w = 0; w <= last; ++w)
            for (auto& cell : (*grid)[static_cast<std::size_t>(w)]) {
                if (Engine::GameObject* object = cell.get()) {
                    // Marked before Destroy, so the creature already knows it is dying whenever
                    // its removal takes effect.
                    if (auto* mover = object->GetComponent<CreatureMover>()) mover->toDeath = true;
                    Engine::Object::Destroy(*object);
                }
                cell.reset();
            }
    ++boardVersion;
}

void GameController::saveAll(bool islocalOnly) {
    if (_dataManager) _dataManager->Save(islocalOnly);
}

// Without a quest manager or a record the answer is false. With inOpenOnly false, a completed
// quest of the type also counts.
bool GameController::questOfType(int inTaskType, bool inOpenOnly) const {
    QuestManager* quests = QuestManager::instance;
    if (!quests || !_dataManager || static_cast<int>(quests->GetCurrentQuestData().taskType) != inTaskType)
        return false;
    return !inOpenOnly || !_dataManager->questData.isQuestComplete;
}

// ---- the shuttle programme and the zoo ----------------------------------------------------------

void GameController::ActivateShuttle() {
    // A second call ends here, so the tutorial and the new-shuttle icon appear only on the change
    // from inactive to active.
    if (!_dataManager || _dataManager->shuttle.IsActive()) return;
    _dataManager->shuttle.IsActive(true);
    if (UIIngame* hud = _uiIngame.get()) {
        GOU::setActive(hud->shuttleButton, true);
        GOU::setActive(hud->icoNewShuttle, true);
        hud->RefreshShuttleEvoPointsProgress(0);
        if (UIMessageTutorialShuttle* tutorial = hud->uiMessageTutorialShuttle.get()) tutorial->Show();
    }
    Engine::Log::info("Space shuttle construction program initiated!");
}
