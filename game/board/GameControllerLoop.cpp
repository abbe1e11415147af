// The board's life in the scene: the initial fill from the saved record, the per-frame heartbeat,
// offline time on start and resume, the time warp, and every income and gain.
#include <algorithm>
#include <cmath>
#include <limits>

#include "features/calendar/DailyRewardController.h"
#include "features/laboratory/LabController.h"
#include "features/offers/OffersManager.h"
#include "features/quests/QuestManager.h"
#include "features/shuttle/TaskType.h"
#include "features/zoo/ZooCreaturePrototype.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/board/Tutorial.h"
#include "game/board/TutorialStep.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/AdManager.h"
#include "services/notifications/NotificationManager.h"
#include "ui/collections/UICollections.h"
#include "ui/hud/UIBranchSwitcher.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/rewards/UIPig.h"
#include "ui/shuttle/UIShuttle.h"
#include "ui/upgrades/UIUpgrade.h"

using Vellicor::Utils;
using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;
using Vellicor::Observer::MailMap;

namespace {

constexpr int kTankCount = 6;
constexpr int kBoosters = 2;
constexpr int kBiomes = 3;
constexpr int kWorldStep = 30;  // per cent of income per world upgrade
constexpr float kCostStep = 5.0f;
constexpr float kRewardVideoStart = 10.0f;  // the reward-video budget refills 10 s after every start
constexpr float kStarterOfferAfter = 3600.0f;
constexpr float kStarterOfferLength = 3600.0f;
// Every offer already shown lengthens the wait for the next one by this much, up to
// kVideoOfferMax.
constexpr float kVideoOfferStep = 60.0f;
constexpr float kVideoOfferMax = 180.0f;
constexpr float kPiggySecondsPerLevel = 1800.0f;
// Multiplied by upgradePigValue + 1, so an upgrade value of 0 pays 10 per cent of the normal
// income and a value of 4 pays 50.
constexpr float kPiggyShare = 0.1f;
constexpr std::int64_t kPiggyWindowAfter = 60;
// One tick is 100 nanoseconds.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Keeps the values that fit, gives new elements zero or false, and cuts off whatever lies past the
// new size.
template <class T>
void resizeTo(std::vector<T>& inArray, int inSize) {
    inArray.resize(static_cast<std::size_t>(inSize));
}

void clearAll(std::vector<bool>& inArray) {
    std::fill(inArray.begin(), inArray.end(), false);
}

// The whole seconds from one tick count to another, saturating: a damaged saved time cannot wrap the span.
std::int64_t secondsSince(std::int64_t inThenTicks, std::int64_t inNowTicks) {
    std::int64_t span = 0;
    // The builtin reports overflow instead of wrapping, and the sign of the true difference then
    // picks the limit. In the normal case, ticks 20,000,000 and 50,000,000 are 3 seconds apart.
    // The result is negative when the clock was set back, so callers have to handle that.
    if (__builtin_sub_overflow(inNowTicks, inThenTicks, &span))
        span = inNowTicks < inThenTicks ? std::numeric_limits<std::int64_t>::min()
                                        : std::numeric_limits<std::int64_t>::max();
    return span / kTicksPerSecond;
}

}  // namespace

// ---- the initial fill -----------------------------------------------------------------------------

void GameController::FillInitialData() {
    // Comes first because both paths below index the saved arrays by slot, level and world without
    // checking their sizes.
    resizeSavedArrays();
    // A save that stopped before this tutorial step is started over as a new game, whatever else
    // it holds.
    if (_dataManager->tutorialStep < TutorialStep::beforeClickShop)
        newGameData();
    else
        continuedGameData();
    // Comes last because it raises isDataInitialized, which RefreshAfterSleep and AddToGemVault
    // test before they touch the board or the vault.
    alwaysOnStart();
}

// Brings every saved array to the size the code expects, so that a record with other sizes can be
// indexed. The three branches get the same number of worlds, which rebuildBoard relies on when it
// walks them with one index.
void GameController::resizeSavedArrays() {
    PersistentData& data = *_dataManager;
    const int worlds = std::max(WORLDS, static_cast<int>(worldBounds.size()));
    for (auto* branch : {&data.worldData, &data.worldDataCulture, &data.worldDataWar}) {
        branch->resize(static_cast<std::size_t>(worlds));
        for (WorldStruct& world : *branch) {
            // New slots start empty: a default slot would read as an egg.
            const std::size_t had = world.creaturesArray.size();
            world.creaturesArray.resize(SLOTS);
            for (std::size_t s = had; s < world.creaturesArray.size(); ++s)
                world.creaturesArray[s] = CreatureStruct{-1, static_cast<int>(s)};
        }
    }
    // The creature limit may not exceed the number of slots each world has just been given.
    data.maxCreaturesNum = std::clamp(data.maxCreaturesNum, MAX_CREATURES, SLOTS);
    const int templates = std::max(BoardGeometry::TEMPLATES, prototypeCount());
    for (auto* known : {&data.creaturesInvent, &data.creaturesInventCulture, &data.creaturesInventWar,
                        &data.creaturesInventAllTime, &data.creaturesInventCultureAllTime,
                        &data.creaturesInventWarAllTime, &data.creaturesUnlocked, &data.creaturesUnlockedOld})
        resizeTo(*known, templates);
    for (auto* counts :
         {&data.timeLeftToCreaturesUnlocked, &data.creaturesPurchased, &data.creaturesPurchasedCoins})
        resizeTo(*counts, templates);
    resizeTo(data.incubator.tanks, kTankCount);
    resizeTo(data.trophyData.trophyLevel, WORLDS);
    resizeTo(data.trophyData.evosMerged, WORLDS);
    resizeTo(data.x2Data.eraTimers, WORLDS);
    data.coinsPS = 0.0f;
    // A list of the wrong length is replaced by zeros as a whole, not padded, so its old counts
    // are dropped.
    if (data.boostersPurchased.size() != static_cast<std::size_t>(kBoosters))
        data.boostersPurchased = std::vector<int>(kBoosters, 0);
    if (data.biomeLevel.size() != static_cast<std::size_t>(kBiomes))
        data.biomeLevel = std::vector<int>(kBiomes, 0);
}

// Resets the progress of one run, both for a first game and after a world reset; worldResets tells
// the two apart. Nothing is spawned here, only the saved record is emptied.
void GameController::newGameData() {
    PersistentData& data = *_dataManager;
    Engine::Log::info("Filling initial data");
    data.tutorialStep = TutorialStep::init;
    if (UIIngame* hud = _uiIngame.get()) {
        if (data.worldResets == 0) GOU::setActive(hud->tutorialFadeBlack, true);
        if (Engine::Text* text = hud->tutorialFadeBlackEarthNum.get()) text->setText("");
    }
    // Overrides the init step set above, so a player who has reset the world does not go through
    // the tutorial again.
    if (data.worldResets > 0) data.tutorialStep = TutorialStep::disable;
    data.worldUnlocked = 0;
    data.purchaseLevel = 1;
    data.firstEggClicked = false;
    data.secondEggClicked = false;
    data.taskData.currentTask = 6;
    // The three AllTime lists are left out on purpose of this loop's scope: what they record
    // outlasts a world reset.
    for (auto* known : {&data.creaturesInvent, &data.creaturesInventCulture, &data.creaturesInventWar,
                        &data.creaturesUnlocked, &data.creaturesUnlockedOld})
        clearAll(*known);
    for (auto* counts :
         {&data.timeLeftToCreaturesUnlocked, &data.creaturesPurchased, &data.creaturesPurchasedCoins})
        std::fill(counts->begin(), counts->end(), 0);
    const int cap = capacity();
    for (auto* branch : {&data.worldData, &data.worldDataCulture, &data.worldDataWar})
        for (WorldStruct& world : *branch) {
            // The count is zeroed together with the levels, because the two must agree:
            // rebuildBoard takes a count of 0 to mean that the whole row is empty.
            world.creaturesNum = 0;
            for (int s = 0; s < cap; ++s)
                world.creaturesArray[static_cast<std::size_t>(s)].level = -1;
        }
    data.spawnTimeLeft = SPAWN_TIME_BASE;
    // Together with the zero below, this keeps time from before the new game from being credited
    // as offline time.
    data.lastLoginTime = Engine::Clock::current().localTicks();
    offlineTimeInSeconds = 0;
}

// Restores a saved game in a fixed order: known creatures, then the board, then the zoo, then the
// eggs laid while away, and the HUD last, once there is a board to show.
void GameController::continuedGameData() {
    PersistentData& data = *_dataManager;
    // The levels up to the last shared one belong to no single branch, so both side branches list
    // them as known.
    for (int j = 0; j <= BoardGeometry::LAST_SHARED_LEVEL; ++j) {
        data.creaturesInventCulture[static_cast<std::size_t>(j)] = true;
        data.creaturesInventWar[static_cast<std::size_t>(j)] = true;
    }
    data.spawnTimeLeft = std::min(data.spawnTimeLeft, SPAWN_TIME_BASE);
    rebuildBoard();
    // Aliens are judged only against a zoo table; without one nothing can be told missing, and a saved
    // alien must not be dropped for that.
    if (zooPrototypes) {
        // A world reset runs this start again with the zoo still living; the saved aliens come back once.
        despawnLivingZoo();
        // Walks backwards because a creature that SpawnZoo refuses is erased from the list; going
        // forwards, each erase would shift the next entry under the index and skip it.
        for (int i = static_cast<int>(data.zooCreatures.size()) - 1; i >= 0; --i)
            if (!SpawnZoo(data.zooCreatures[static_cast<std::size_t>(i)], false))
                data.zooCreatures.erase(data.zooCreatures.begin() + i);
    }
    if (NotificationManager* notifications = NotificationManager::instance)
        notifications->ResetLocalNotifications();
    // Must follow rebuildBoard, since it lays eggs only in the places that the first world's count
    // leaves free.
    if (data.firstEggClicked) PopulateEggsAfterSleep();
    // The division is a whole-number one: one is taken off for each full LEVELS_PER_WORLD above
    // level 1, and three more in any case. At evoMaxLevel 1 this gives 1 - 0 - 3 = -2, so the
    // value can be negative.
    data.creaturesUnlockedAdBuy = data.evoMaxLevel - (data.evoMaxLevel - 1) / LEVELS_PER_WORLD - 3;
    if (Tutorial* tutorial = _tutorial.get()) tutorial->SetState();
    if (UIIngame* hud = _uiIngame.get()) {
        if (UIUpgrade* upgrades = hud->uiUpgrade.get()) upgrades->OnStartInit();
        if (UIBranchSwitcher* switcher = hud->SwitcherContainer.get())
            switcher->OnSwitchButton(static_cast<int>(data.currentBranch));
    }
}

// Turns the saved record into living creatures. The rows are read and emptied in one pass, and the
// spawns then go through SpawnCreatureAtRandomPos with each creature's level, saved slot and
// branch.
void GameController::rebuildBoard() {
    PersistentData& data = *_dataManager;
    const int cap = capacity();
    struct Saved {
        int level;
        int slot;
        BranchType branch;
    };
    // Every saved creature is collected first and the worlds emptied, then all are rebuilt: a creature
    // saved in a row that is not its level's world then lands in its own world without being wiped
    // when that world is cleared.
    std::vector<Saved> creatures;
    for (int w = 0; w < static_cast<int>(data.worldData.size()); ++w) {
        for (auto branch : {BranchType::science, BranchType::culture, BranchType::war}) {
            WorldStruct& world = savedOfBranch(branch)[static_cast<std::size_t>(w)];
            // Places beyond the current capacity are emptied, so a creature saved there does not
            // come back.
            for (int s = cap; s < SLOTS; ++s)
                world.creaturesArray[static_cast<std::size_t>(s)] = CreatureStruct{-1, s};
            // A zero count outranks the slots: levels left in such a row are stale and must not be
            // spawned.
            if (world.creaturesNum == 0)
                for (auto& slot : world.creaturesArray)
                    slot.level = -1;
            // Level 0 is an egg, and eggs belong to the first world only.
            if (w != 0 && branch == BranchType::science)
                for (auto& slot : world.creaturesArray)
                    if (slot.level == 0) slot.level = -1;
            world.creaturesNum = 0;
            // Culture and war have rows of their own only from world index 5 up. What their lower
            // rows hold is cleared below without being collected.
            const bool ownGrid = branch == BranchType::science || w >= 5;
            for (int s = 0; s < cap; ++s) {
                CreatureStruct& slot = world.creaturesArray[static_cast<std::size_t>(s)];
                if (slot.level >= 0 && ownGrid) creatures.push_back({slot.level, s, branch});
                slot.level = -1;
            }
        }
    }
    for (const Saved& c : creatures)
        SpawnCreatureAtRandomPos(c.level, c.slot, c.branch);
}

// Applies what every start needs, new game or continued. The upgrade steps are written from the
// constants each time, so the values in the save have no effect.
void GameController::alwaysOnStart() {
    PersistentData& data = *_dataManager;
    auto& u = data.upgradesData;
    for (int* step : {&u.upgradeWorld1Step, &u.upgradeWorld2Step, &u.upgradeWorld3Step, &u.upgradeWorld4Step,
                      &u.upgradeWorld5Step, &u.upgradeWorld6Step, &u.upgradeWorld7Step})
        *step = kWorldStep;
    u.upgradeCostStep = kCostStep;
    data.rewardVideoCooldown = kRewardVideoStart;
    data.purchaseLevel = std::max(1, data.purchaseLevel);
    ++data.launchedTimes;
    // Raised before afterInit is called, so anything that runs from there already finds the data
    // marked as ready.
    isDataInitialized = true;
    data.afterInit();
}

// ---- every frame ----------------------------------------------------------------------------------

void GameController::createAutosave() {
    // The callback captures this controller, which also owns the timer, so the timer must not be
    // handed to anything that outlives it.
    autosaveManager =
        std::make_unique<Vellicor::Managers::TimeManager>(AUTOSAVE_COOLDOWN, [this] { saveAll(false); });
}

// The per-frame heartbeat. It does nothing until the start has run and the save data is there,
// which lets the tick methods below use _dataManager without testing it.
void GameController::Update() {
    if (!startedOnce_ || !_dataManager) return;
    const float dt = Engine::Time::deltaTime();
    if (!autosaveManager) createAutosave();
    GrandManager::tick(dt);
    autosaveManager->tick(dt);
    GM::sendMail(MailEnum::TICK);
    cooldownSeconds -= dt;
    if (cooldownSeconds < 0.0f) {
        // Adds a second instead of resetting to one, so the fraction is not lost: 0.01 s left and
        // a frame of 0.03 s give -0.02, then 0.98. At most one mail goes out per frame; after a
        // long stall the following frames each send one until the timer has caught up.
        cooldownSeconds += 1.0f;
        GM::sendMail(MailEnum::TICK_PER_SECOND);
    }
    tickEggTimer(dt);
    tickRewardVideo(dt);
    tickVideoOffer(dt);
    _dataManager->timePlayed += dt;
    tickStarterOffer(dt);
    tickMerger(dt);
    playClickOnUiPress();
    showShuttleFlightTimer();
}

// Runs the egg countdown and lays an egg when it reaches zero and the first world has room.
void GameController::tickEggTimer(float dt) {
    PersistentData& data = *_dataManager;
    if (!data.firstEggClicked) return;
    // Held at 0 while the first world is full, so a long full board does not save a timer far below 0.
    if (data.secondEggClicked && data.mergedFirstTime)
        data.spawnTimeLeft = std::max(0.0f, data.spawnTimeLeft - dt);
    if (data.spawnTimeLeft <= 0.0f) {
        if (data.worldData[0].creaturesNum < capacity()) {
            SpawnEgg();
        } else if (currentWorld > 1) {
            // With the first world full and the player looking at a later one, its icon is lit.
            // The check for an icon already shown keeps this from repeating every frame.
            if (UIIngame* hud = _uiIngame.get())
                if (UIWorldSelector* selector = hud->uiWorldSelector.get();
                    selector && !selector->IsNewWorldIconShown(0))
                    selector->ShowNewWorldIcon(0, true);
        }
    }
    if (UIIngame* hud = _uiIngame.get())
        if (Engine::Image* timer = hud->spawnTimerImg.get()) {
            const float t = eggInterval();
            // The picture fills as the egg comes nearer: with an interval of 10 s and 4 s left it
            // stands at 0.6. An interval of zero would divide by zero, so it counts as full.
            timer->setFillAmount(t > 0.0f ? (t - data.spawnTimeLeft) / t : 1.0f);
        }
}

// Counts down to the next refill of reward videos and keeps the HUD timer in step. The refill
// happens once, on the frame in which the cooldown crosses zero; the stored 0 then keeps the block
// from running again.
void GameController::tickRewardVideo(float dt) {
    PersistentData& data = *_dataManager;
    UIIngame* hud = _uiIngame.get();
    if (data.rewardVideoCooldown > 0.0f) {
        data.rewardVideoCooldown -= dt;
        if (hud) {
            GOU::setActive(hud->buyEvoTimer, true);
            // The bar empties with time, as it shows the share of the cooldown that is left.
            if (Engine::Image* fill = hud->buyEvoTimerProgress.get())
                fill->setFillAmount(REWARD_COOLDOWN > 0.0f ? data.rewardVideoCooldown / REWARD_COOLDOWN
                                                           : 0.0f);
        }
        if (data.rewardVideoCooldown <= 0.0f) {
            data.rewardVideoCooldown = 0.0f;
            data.rewardVideosLeft = REWARD_VIDEO_MAX;
            if (hud) {
                // An active daily reward button takes precedence over the creature offer. Without
                // it, the offer appears only above evolution level 6.
                if (GOU::isActive(hud->uiDailyRewardButton))
                    GOU::setActive(hud->uiCreatureOfferButton, false);
                else if (data.evoMaxLevel > 6)
                    GOU::setActive(hud->uiCreatureOfferButton, true);
            }
        }
    }
    if (data.rewardVideoCooldown <= 0.0f && hud) GOU::setActive(hud->buyEvoTimer, false);
    // A cooldown pushed below zero from outside refills the budget on the next frame.
    if (data.rewardVideoCooldown < 0.0f) data.rewardVideoCooldown = 0.1f;
}

void GameController::tickVideoOffer(float dt) {
    PersistentData& data = *_dataManager;
    UIIngame* hud = _uiIngame.get();
    // While the button is up the timer stands still, so the wait for the next offer starts only
    // after this one has gone.
    if (!hud || data.evoMaxLevel <= 6 || GOU::isActive(hud->uiVideoOfferButton)) return;
    videoOfferTimer += dt;
    // Offers come further and further apart: each one shown adds 60 s, and the wait never exceeds
    // 180 s. With three shown, a start cooldown of zero or more already gives the full 180 s.
    const float due =
        std::clamp(VIDEO_OFFER_START_COOLDOWN + kVideoOfferStep * static_cast<float>(videoOffersShown), 0.0f,
                   kVideoOfferMax);
    // The timer keeps growing while a reward-video cooldown holds the offer back, so the offer
    // appears as soon as that cooldown is over.
    if (videoOfferTimer >= due && data.rewardVideoCooldown <= 0.0f) {
        GOU::setActive(hud->uiVideoOfferButton, true);
        videoOfferTimer = 0.0f;
        ++videoOffersShown;
    }
}

void GameController::tickStarterOffer(float dt) {
    PersistentData& data = *_dataManager;
    auto& offer = data.offerData;
    // Nothing happens in the first hour of play, counted in timePlayed and not in clock time, nor
    // once the offer was claimed.
    if (offer.starterOfferClaimed || data.timePlayed <= kStarterOfferAfter) return;
    // Opens the offer exactly once and saves right away, so that a restart continues the hour
    // instead of granting a new one.
    if (!offer.starterOfferShowed) {
        offer.starterOfferTimeLeft = kStarterOfferLength;
        offer.starterOfferShowed = true;
        saveAll(false);
    }
    UIIngame* hud = _uiIngame.get();
    if (offer.starterOfferTimeLeft > 0.0f) {
        offer.starterOfferTimeLeft -= dt;
        // The gem vault offer gives way for as long as the starter offer runs.
        if (hud) GOU::setActive(hud->gemVaultOfferButton, false);
    } else if (hud) {
        GOU::setActive(hud->uiStarterOffer, false);
    }
}

void GameController::tickMerger(float dt) {
    PersistentData& data = *_dataManager;
    // A finished cooldown is stored as exactly 0, so this return also makes the switch from timer
    // to icon below happen once only.
    if (data.mergerCooldown <= 0.0f) return;
    UIIngame* hud = _uiIngame.get();
    if (hud) {
        if (Engine::Text* text = hud->uiMergerTimerText.get())
            text->setText(Utils::SecondsToTimeFormatHMS(data.mergerCooldown));
        if (Engine::Image* fill = hud->uiMergerProgressImage.get())
            fill->setFillAmount(MERGER_COOLDOWN > 0.0f ? data.mergerCooldown / MERGER_COOLDOWN : 0.0f);
    }
    data.mergerCooldown -= dt;
    if (data.mergerCooldown <= 0.0f) {
        data.mergerCooldown = 0.0f;
        if (hud) {
            GOU::setActive(hud->uiMergerTimer, false);
            if (data.worldUnlocked > 1) GOU::setActive(hud->icoMerger, true);
        }
    }
}

void GameController::playClickOnUiPress() {
    if (!Engine::Runtime::current().input().GetMouseButtonDown(0)) return;
    // Goes by what the event system has selected, not by the pointer's position, and stays silent
    // unless that object is a button.
    const Engine::GameObject* selected = Engine::EventSystem::current().currentSelectedGameObject();
    if (!selected || !selected->GetComponent<Engine::Button>()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
}

void GameController::showShuttleFlightTimer() {
    UIIngame* hud = _uiIngame.get();
    Engine::Text* text = hud ? hud->shuttleFlightTimer.get() : nullptr;
    if (!text) return;
    const auto& flying = _dataManager->shuttle.flying;
    // A target time of zero or less stands for no flight, and the label is emptied.
    if (flying.targetTime <= 0) {
        text->setText("");
        return;
    }
    const auto now = static_cast<std::int64_t>(std::trunc(Engine::Clock::current().unixSeconds()));
    // Held at 0 once the shuttle is due, and at the full flight time if the clock was set back.
    // For a 300 s flight due at 1000, time 940 shows 60 s, while time 400 would give 600 and shows
    // 300.
    const auto left = std::clamp<std::int64_t>(flying.targetTime - now, 0, flying.HowMuchSecondsToFly());
    text->setText(Utils::SecondsToTimeFormatHMS(static_cast<float>(left)));
}

// ---- pause and quit -------------------------------------------------------------------------------

void GameController::OnApplicationPause(bool paused) {
    if (!startedOnce_) return;
    if (paused) {
        Engine::Log::info("Sleep... zZzZzZ");
        // A paused app can be ended by the system without a quit call, so the state is saved here
        // already.
        saveAll(false);
    } else {
        Engine::Log::info("Awakened!");
        RefreshAfterSleep();
    }
}

void GameController::OnApplicationQuit() {
    if (!startedOnce_) return;
    saveAll(false);
    Engine::Log::info("Application ending after {} seconds", Engine::Time::time());
}

// ---- offline time ---------------------------------------------------------------------------------

void GameController::RefreshAfterSleep() {
    PersistentData& data = *_dataManager;
    GM::sendMail(MailEnum::BEFORE_REFRESH_AFTER_SLEEP);
    const std::int64_t seconds = secondsSince(data.lastLoginTime, Engine::Clock::current().localTicks());
    Engine::Log::info("Last activity was {} seconds ago", seconds);
    // A clock set back gives a negative span, which counts as no time away.
    offlineTimeInSeconds = std::max<std::int64_t>(0, seconds);
    // Before the first egg is clicked nothing accrues, but the offline time is already stored for
    // later readers.
    if (!data.firstEggClicked) return;
    const auto s = static_cast<float>(offlineTimeInSeconds);
    data.alienDNAStored += data.alienDNAPS * s;
    if (LabController* lab = _labController.get()) lab->RefreshLab();
    // Must run before boostX2Cooldown is reduced further down: it needs the boost time that was
    // left when the player went away to tell how many seconds pay double.
    CheckPiggy();
    if (DailyRewardController* daily = DailyRewardController::instance) {
        daily->CheckRewards();
        daily->RefreshWidgets();
    }
    if (OffersManager* offers = OffersManager::instance) offers->CheckOffers();
    if (isDataInitialized)
        if (AdManager* ads = AdManager::instance) ads->adGCDTimer = std::max(0.0f, ads->adGCDTimer - s);
    // May go below zero here; tickRewardVideo recognises that and refills the budget.
    data.rewardVideoCooldown -= s;
    // The double-income boost of a VIP does not run out while away. For others it may drop below
    // zero, which its readers treat as no boost.
    if (!data.vip) data.boostX2Cooldown -= s;
    const float eraCap = X2_TIMER_BONUS + 60.0f * static_cast<float>(data.upgradesData.upgradeComboMult);
    // Each timer loses the time away but stays between zero and the cap. With a cap of 90, a timer
    // of 100 after 30 s away becomes 70, and after 5 s it becomes 90, not 95.
    for (float& timer : data.x2Data.eraTimers)
        timer = std::min(std::max(0.0f, timer - s), eraCap);
    data.mergerCooldown -= s;
    if (data.mergerCooldown < 0.0f) {
        data.mergerCooldown = 0.0f;
        if (UIIngame* hud = _uiIngame.get()) {
            GOU::setActive(hud->uiMergerTimer, false);
            if (data.worldUnlocked > 1) GOU::setActive(hud->icoMerger, true);
        }
    }
    // Time away counts towards the next video offer only after a first one was shown, and not
    // while the button is still up.
    if (videoOffersShown > 0)
        if (UIIngame* hud = _uiIngame.get(); hud && !GOU::isActive(hud->uiVideoOfferButton))
            videoOfferTimer += s;
    auto& offer = data.offerData;
    if (offer.starterOfferShowed && offer.starterOfferTimeLeft > 0.0f) offer.starterOfferTimeLeft -= s;
    if (offer.weeklyOfferShowed && offer.weeklyOfferTimeLeft > 0.0f) offer.weeklyOfferTimeLeft -= s;
    // The rest works on the board and its income, which exist only after FillInitialData.
    if (!isDataInitialized) return;
    if (data.tutorialStep > TutorialStep::clickShop) PopulateEggsAfterSleep();
    if (UIIngame* hud = _uiIngame.get()) {
        hud->RefreshCoinsPSValue();
        if (data.shuttle.IsActive())
            if (UIShuttle* shuttle = hud->uiShuttle.get()) shuttle->RefreshWindow();
    }
}

// Spends the offline time on eggs, one interval after another, until the time or the room in the
// first world runs out. A world that is already full leaves the egg timer as it was.
void GameController::PopulateEggsAfterSleep() {
    PersistentData& data = *_dataManager;
    const int cap = capacity();
    WorldStruct& world0 = data.worldData[0];
    if (world0.creaturesNum >= cap) return;
    const float t = eggInterval();
    eggTime = static_cast<float>(offlineTimeInSeconds);
    if (data.spawnTimeLeft < 0.0f) {
        Engine::Log::error("Something went wrong! _dataManager.spawnTimeLeft < 0!!!");
        data.spawnTimeLeft = 0.0f;
    }
    // Bounded by the free places of the first world, however long the player was away.
    if (eggTime >= data.spawnTimeLeft && t > 0.0f) {
        while (eggTime >= t && world0.creaturesNum < cap) {
            const int before = world0.creaturesNum;
            SpawnEgg();
            // An egg that could not be placed leaves the count unchanged, and without this exit
            // the loop might never end.
            if (world0.creaturesNum == before) break;
            // The timer is read again after SpawnEgg, so each egg costs the wait that SpawnEgg
            // left there.
            eggTime -= data.spawnTimeLeft;
        }
    }
    // Time that was not enough for another egg shortens the current wait: 8 s left minus 5 s over
    // gives 3 s. A larger remainder stops at 0, and tickEggTimer then lays the egg.
    data.spawnTimeLeft = std::clamp(data.spawnTimeLeft - eggTime, 0.0f, SPAWN_TIME_BASE);
}

// Pays part of the income missed while away, for at most half an hour per piggy bank level. Away
// for 4000 s at level 1, only 1800 s count.
void GameController::CheckPiggy() {
    PersistentData& data = *_dataManager;
    const int level = data.upgradesData.piggyBank;
    if (level < 1) return;
    float t = std::clamp(static_cast<float>(offlineTimeInSeconds), 0.0f,
                         kPiggySecondsPerLevel * static_cast<float>(level));
    if (data.vip) t *= 2.0f;
    // x is the part of the paid time that the boost covered, so t - x seconds pay once and x
    // seconds pay double.
    const float x = std::clamp(data.boostX2Cooldown, 0.0f, t);
    const float share = kPiggyShare * static_cast<float>(data.upgradesData.upgradePigValue + 1);
    // For 1800 s with 600 s boosted, 10 coins per second and a share of 0.1, this is 1200 + 1200 =
    // 2400 coins.
    float money = (t - x) * data.coinsPS * share + x * data.coinsPS * 2.0f * share;
    // A VIP gains twice over: the time was doubled above, and the sum is doubled here.
    if (data.vip) money *= 2.0f;
    UIIngame* hud = _uiIngame.get();
    const bool known2 = data.creaturesInvent.size() > 2 && data.creaturesInvent[2];
    // The window is left out for short absences, for players who do not know creature 2 yet, and
    // while the collections or the shuttle are open. The coins are paid below in every case.
    if (hud && offlineTimeInSeconds > kPiggyWindowAfter && known2) {
        const UICollections* collections = hud->uiCollections.get();
        const UIShuttle* shuttle = hud->uiShuttle.get();
        const bool busy = (collections && collections->IsActive()) || (shuttle && shuttle->IsActive());
        if (UIPig* pig = hud->uiPig.get(); pig && !busy) {
            // With no other window open the piggy window is set up anew; otherwise it only gets
            // the new figures.
            if (isGui <= 0)
                pig->Init(money, t);
            else
                pig->RefreshPig(money, t);
        }
    }
    data.Coins(data.Coins() + money);
    if (hud) hud->RefreshCoinsValue();
    data.isOfflineTimerResetOk = true;
}

// ---- time warp ------------------------------------------------------------------------------------

void GameController::Timewarp(float timeInSeconds) {
    if (!_dataManager) return;
    PersistentData& data = *_dataManager;
    const float t = timeInSeconds;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    const float x = std::clamp(data.boostX2Cooldown, 0.0f, std::max(0.0f, t));
    // A warp of 600 s with 100 s of boost and 5 coins per second gives 2500 + 1000 = 3500. The
    // boost is only read and keeps its remaining time.
    data.Coins(data.Coins() + (t - x) * data.coinsPS + x * data.coinsPS * 2.0f);
    UIIngame* hud = _uiIngame.get();
    if (hud) hud->RefreshCoinsValue();
    data.rewardVideoCooldown -= t;
    saveAll(false);
    if (hud) hud->WarpFXActivate();
    PopulateEggsAfterWarp(t);
}

// Fills every free place of the first world, however short the warp was.
void GameController::PopulateEggsAfterWarp(float /*timeInSeconds*/) {
    const int cap = capacity();
    // Taken once before the loop, because the count changes while eggs are laid. A full or
    // overfull world gives zero or less, and the loop does not run.
    const int free = cap - _dataManager->worldData[0].creaturesNum;
    for (int i = 0; i < free; ++i)
        SpawnEgg();
}

// ---- currencies -----------------------------------------------------------------------------------

void GameController::AddCoins(float cAdd) {
    if (!_dataManager) return;
    PersistentData& data = *_dataManager;
    float amount = cAdd;
    // A negative amount is a payment and goes through unchanged: bonus and boost must not make it
    // dearer, and it does not count for the quest.
    if (cAdd >= 0.0f) {
        const auto bonus = static_cast<float>(GOLD_DNA_MULTIPLIER + data.upgradesData.upgradeDNABonus);
        // The gold DNA bonus is a percentage and is applied before the doubling. With
        // goldDNAActive at 1 and a bonus of 10, 100 coins become 110, or 220 under the boost.
        amount = (cAdd + static_cast<float>(data.goldDNAActive) * cAdd * bonus / 100.0f) *
                 (data.boostX2Cooldown > 0.0f ? 2.0f : 1.0f);
        if (questOfType(static_cast<int>(TaskType::coins), false)) {
            // The quest counts what the player really receives, multipliers included.
            data.questData.coinsEarned += amount;
            QuestManager::instance->RefreshValues();
        }
    }
    data.Coins(data.Coins() + amount);
    if (UIIngame* hud = _uiIngame.get()) hud->RefreshCoinsValue();
}

// Adds the sum exactly as given, without gold DNA or boost, while the coin quest still counts it.
void GameController::AddCoinsNoMults(float cAdd) {
    if (!_dataManager) return;
    PersistentData& data = *_dataManager;
    data.Coins(data.Coins() + cAdd);
    if (questOfType(static_cast<int>(TaskType::coins), false)) {
        data.questData.coinsEarned += cAdd;
        QuestManager::instance->RefreshValues();
    }
    if (UIIngame* hud = _uiIngame.get()) hud->RefreshCoinsValue();
}

void GameController::AddGems(int gAdd, const std::string& type, const std::string& type2) {
    if (!_dataManager) return;
    // Sent before the balance changes, so a receiver that reads the gems during the mail still
    // sees the old amount.
    GM::sendMail(MailEnum::GEMS_INCOME, MailMap{{"value", gAdd}, {"type", type}, {"type2", type2}});
    PersistentData& data = *_dataManager;
    data.gems += gAdd;
    // A spend arrives as a negative amount and must not lower the lifetime total.
    if (gAdd > 0) data.gemsGainedTotal += gAdd;
    if (UIIngame* hud = _uiIngame.get()) hud->RefreshGemsValue();
    saveAll(true);
}

void GameController::AddGemsPurchased(int gAdd, const std::string& productName) {
    if (!_dataManager) return;
    GM::sendMail(MailEnum::GEMS_INCOME,
                 MailMap{{"value", gAdd}, {"type", std::string("purchase")}, {"type2", productName}});
    PersistentData& data = *_dataManager;
    // Bought gems are kept in a counter of their own, apart from the earned ones that AddGems
    // changes, while both feed the same lifetime total.
    data.gemsPurchased += gAdd;
    if (gAdd > 0) data.gemsGainedTotal += gAdd;
    if (UIIngame* hud = _uiIngame.get()) hud->RefreshGemsValue();
    saveAll(false);
}

// Changes the balance and the HUD only; the new value is written with the next saveAll.
void GameController::AddAlienDNA(float value) {
    if (!_dataManager) return;
    _dataManager->alienDNA += value;
    if (UIIngame* hud = _uiIngame.get()) hud->RefreshAlienDNAValue();
}
