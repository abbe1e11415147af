// The board model: eggs and creatures, what a first-time level unlocks, removal, lookups, skins.
#include <algorithm>
#include <array>
#include <span>

#include "features/calendar/DailyRewardController.h"
#include "features/calendar/GhostMover.h"
#include "features/quests/QuestManager.h"
#include "features/shuttle/TaskType.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/ArraysForCreatureOfSkinAndWorld.h"
#include "game/board/CreatureMover.h"
#include "game/board/FreeSpot.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/board/Tutorial.h"
#include "game/framework/GM.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/boosts/UIBoosts.h"
#include "ui/hud/UIBranchSwitcher.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/popups/UIMessageTutorialBranch.h"
#include "ui/popups/UINewEvo.h"
#include "ui/shops/UIDnaBankPanelWidget.h"

using Vellicor::Utils;
using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace {

constexpr int kEggSlots = 19;  // eggs take the lowest free slot of 0 to 18, else slot 19
// How long the highlight effect stays under a fresh creature before spawnCreature's delayed
// Destroy takes it away.
constexpr float kHighlightSeconds = 5.0f;
// The picture waits 0.75 s at the creature, then flies for 0.9 s, so creditGoldDNA hides it about
// 1.65 s after the drop.
constexpr float kGoldFlightDelay = 0.75f;
constexpr float kGoldFlightSeconds = 0.9f;
constexpr int kFirstGoldDNABonus = 4;  // the very first drop gives 5
// Added to the base chance for each upgradeDNADrop step: 5 steps add 0.05, or five points in a
// hundred.
constexpr float kDNADropPerUpgrade = 0.01f;

// An object whose destruction is pending counts as gone, so its slot can be refilled before the
// object disappears. The indexes aren't checked; callers must pass a valid world and slot.
bool cellEmpty(const GameController::CreatureGrid& inGrid, int inWorld, int inSlot) {
    const Engine::GameObject* object =
        inGrid[static_cast<std::size_t>(inWorld)][static_cast<std::size_t>(inSlot)].get();
    return !object || object->destroyPending();
}

// An index outside the array is ignored and the array is not grown, so a level the saved arrays
// have no entry for is simply not recorded.
void setAt(std::vector<bool>& inArray, int inIndex) {
    if (inIndex >= 0 && static_cast<std::size_t>(inIndex) < inArray.size())
        inArray[static_cast<std::size_t>(inIndex)] = true;
}

// Counterpart of setAt: an index outside the array reads as not set instead of failing.
bool isSet(const std::vector<bool>& inArray, int inIndex) {
    return inIndex >= 0 && static_cast<std::size_t>(inIndex) < inArray.size() &&
           inArray[static_cast<std::size_t>(inIndex)];
}

// Spawned objects become siblings of the area collider, not its children. Without an area the
// parent is null.
Engine::Transform* parentOf(const Engine::BoxCollider2D* inArea) {
    return inArea ? inArea->transform().parent() : nullptr;
}

void playSound(const std::string& inName) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(inName);
}

}  // namespace

// ---- eggs -----------------------------------------------------------------------------------------

float GameController::eggInterval() const {
    return SPAWN_TIME_BASE - 0.5f * static_cast<float>(_dataManager->upgradesData.eggSpawn);
}

// Puts one egg in world 0, the row shared by the branches. The wait is restarted only after the
// egg is on the board, so a full row or an error leaves spawnTimeLeft as it was, or at 0 if it had
// run below.
void GameController::SpawnEgg() {
    if (!_dataManager) return;
    PersistentData& data = *_dataManager;
    if (data.spawnTimeLeft < 0.0f) data.spawnTimeLeft = 0.0f;
    WorldStruct& world0 = data.worldData[0];
    const int cap = capacity();
    if (world0.creaturesNum >= cap) return;
    // Starts on the last slot, which the loop doesn't look at. If slots 0 to 18 are taken, slot 19
    // remains the candidate and is tested below.
    int slot = kEggSlots;
    for (int s = 0; s < kEggSlots; ++s)
        if (cellEmpty(creaturesArray, 0, s)) {
            slot = s;
            break;
        }
    Engine::BoxCollider2D* area = worldBounds.empty() ? nullptr : worldBounds[0].get();
    // The cap test above reads the saved count, while this one reads the live grid. Both must
    // agree that there is room before anything is instantiated, or a living creature's cell would
    // be overwritten.
    if (!cellEmpty(creaturesArray, 0, slot) || creaturesPrototype.empty() || !creaturesPrototype[0]) {
        Engine::Log::error("SpawnEgg Error 1");
        return;
    }
    const Engine::Vector2 pos = freeSpotIn(area, 0, BranchType::science);
    // Kept beyond this call: spawnGhost places its ghost at the last position used for an egg or
    // creature.
    spawnPosition = pos;
    if (isDataInitialized && currentWorld <= 1)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayRandom("fx_spark_spawn_", 4);
    Engine::GameObject& egg = Engine::Object::Instantiate(creaturesPrototype[0], pos, parentOf(area));
    CreatureMover* mover = egg.GetComponent<CreatureMover>();
    if (!mover) {
        Engine::Log::error("SpawnEgg Error 2");
        Engine::Object::Destroy(egg);
        return;
    }
    mover->worldBounds = area ? area->ref<Engine::BoxCollider2D>() : nullptr;
    // The slot must be the same in the mover, the grid and the saved row, because removeCreature
    // finds both entries through creatureId.
    placeInSlot(*mover, slot);
    creaturesArray[0][static_cast<std::size_t>(slot)] = egg.ref();
    ++boardVersion;
    // Level 0 is an egg and a negative level an empty slot, so this write makes the slot count as
    // taken.
    world0.creaturesArray[static_cast<std::size_t>(slot)].level = 0;
    ++world0.creaturesNum;
    data.spawnTimeLeft = eggInterval();
    refreshFullText();
    // True when this egg took the last place, for example when a count of 19 becomes 20 with a
    // capacity of 20.
    if (world0.creaturesNum >= cap)
        if (UIIngame* hud = _uiIngame.get())
            if (UIWorldSelector* selector = hud->uiWorldSelector.get()) selector->ShowNewWorldIcon(0, true);
}

// Turns a clicked egg into a creature at the same place. The toDeath test stops a second click on
// an egg that is already on its way out from yielding a second creature.
void GameController::upgradeCreatureFirstLevel(CreatureMover& baseCreature) {
    if (!_dataManager || baseCreature.toDeath) return;
    PersistentData& data = *_dataManager;
    playSound("fx_spark_spawn_3");
    // Read before the removal, since the egg must not be relied on once it has been handed to
    // Destroy.
    const Engine::Vector2 pos = baseCreature.transform().position().xy();
    // Must come before the spawn: it lowers the saved count and frees the slot, so a level that
    // belongs in world 0 finds room even when that world was full.
    removeCreature(baseCreature);
    SpawnCreature(CalcSpawnLevel(), pos, 0, BranchType::science);
    // These flags change after the spawn on purpose of order: configureCreature still sees the old
    // values, so level 1 creatures from the first two eggs are given firstEggBounds. The first
    // click sets firstEggClicked and zeroes the wait; the second sets secondEggClicked and moves
    // the tutorial on.
    if (data.firstEggClicked && !data.secondEggClicked) {
        data.secondEggClicked = true;
        if (Tutorial* tutorial = _tutorial.get()) tutorial->TutorialForward();
    } else if (!data.firstEggClicked) {
        data.firstEggClicked = true;
        data.spawnTimeLeft = 0.0f;
    }
    GM::sendMail(MailEnum::EGGS);
    countEggQuest();
}

// Counts a clicked egg only while an egg quest is present and evoMaxLevel is at least 2, so the
// earliest clicks don't add to the quest.
void GameController::countEggQuest() {
    if (!questOfType(static_cast<int>(TaskType::eggs)) || _dataManager->evoMaxLevel <= 1) return;
    ++_dataManager->questData.eggsClicked;
    QuestManager::instance->RefreshValues();
}

// Chooses the level an egg hatches into. With no quality upgrades it is 1; otherwise it is a
// random level whose range widens with the sum of the normal and epic upgrades.
int GameController::CalcSpawnLevel() {
    const PersistentData& data = *_dataManager;
    const int q = data.upgradesData.eggQuality + data.upgradesData.eggQualityEpic;
    int level = 1;
    if (q > 0) {
        level = Engine::Random::Range(1, q + 2);
        // A level past LEVELS_PER_WORLD goes to the second world. If that row is full
        // spawnCreature would return null and the clicked egg would give nothing, so the level
        // falls back to the top of the first world.
        if (level > LEVELS_PER_WORLD && data.worldData[1].creaturesNum >= capacity())
            level = LEVELS_PER_WORLD;
    }
    // A hatch can go at most one level beyond the best reached: with evoMaxLevel 3, a roll of 6
    // becomes 4. The outer max keeps the result at 1 or more.
    return std::max(1, std::min(level, data.evoMaxLevel + 1));
}

// ---- creatures ------------------------------------------------------------------------------------

CreatureMover* GameController::SpawnCreatureAtRandomPos(int creatureLevel, int /*id*/, BranchType branch) {
    const int w = std::clamp(Utils::getIndexEvoWorldOfCreature(creatureLevel), 0, WORLDS - 1);
    const BranchType b = w < 5 ? BranchType::science : branch;
    const int raw = static_cast<int>(b);
    Engine::Vector2 point;
    // Guards against a number outside the three branches that was cast to the enum. In that case
    // the area lookup is skipped and the point keeps its default value.
    if (raw >= 0 && raw <= 2) {
        const auto& areas = areasOfBranch(b);
        point = freeSpotIn(
            static_cast<std::size_t>(w) < areas.size() ? areas[static_cast<std::size_t>(w)].get() : nullptr,
            w, b);
    }
    return SpawnCreature(creatureLevel, point, 0, b);
}

CreatureMover* GameController::SpawnCreature(int creatureLevel, Engine::Vector2 pos, int /*id*/,
                                             BranchType branch) {
    return spawnCreature(creatureLevel, pos, branch, SpawnOptions{});
}

// The common path for placing a creature: it finds a slot, instantiates, updates grid, saved row
// and income, then handles unlocks and gold DNA. Null usually means that nothing was placed, but a
// drop rolled before the data is initialized also returns null with the creature already on the
// board.
CreatureMover* GameController::spawnCreature(int creatureLevel, Engine::Vector2 pos, BranchType branch,
                                             SpawnOptions options) {
    if (!_dataManager) return nullptr;
    const int level = creatureLevel;
    if (level < 0 || level > topLevel()) {
        Engine::Log::error("SpawnCreature Error 1");
        return nullptr;
    }
    ArraysForCreatureOfSkinAndWorld arrays(*this, level, branch);
    const int w = std::clamp(arrays.evoWorld, 0, WORLDS - 1);
    const BranchType b = arrays.branch;
    // The saved row must belong to the same branch as the grid in arrays.creatures. Below world 5
    // that is the science row whatever branch was asked for.
    WorldStruct& saved = savedOfBranch(w < 5 ? BranchType::science : b)[static_cast<std::size_t>(w)];
    const int cap = capacity();
    if (saved.creaturesNum >= cap) return nullptr;
    // Same scheme as in SpawnEgg: the last slot is the fallback and is checked after the loop.
    // With a capacity of 20 the loop covers 0 to 18 and 19 is left over.
    int slot = cap - 1;
    for (int s = 0; s <= cap - 2; ++s)
        if (cellEmpty(*arrays.creatures, w, s)) {
            slot = s;
            break;
        }
    const Engine::Prefab* prototype = arrays.prototype();
    if (!cellEmpty(*arrays.creatures, w, slot) || !prototype) {
        Engine::Log::error("SpawnCreature Error 2");
        return nullptr;
    }
    spawnPosition = pos;
    const Engine::BoxCollider2D* area = arrays.area();
    Engine::GameObject& object = Engine::Object::Instantiate(*prototype, pos, parentOf(area));
    CreatureMover* mover = object.GetComponent<CreatureMover>();
    if (!mover) {
        Engine::Log::error("SpawnCreature Error 3");
        Engine::Object::Destroy(object);
        return nullptr;
    }
    // Has to run before coinsPS is added to the total below, because it fills in the mover's
    // income.
    configureCreature(*mover, level, w, b, arrays.isSkin);
    placeInSlot(*mover, slot);
    (*arrays.creatures)[static_cast<std::size_t>(w)][static_cast<std::size_t>(slot)] = object.ref();
    ++boardVersion;
    ++saved.creaturesNum;
    saved.creaturesArray[static_cast<std::size_t>(slot)] = CreatureStruct{level, slot};
    // The total holds the income of placed creatures. Code that takes one away must subtract the
    // same mover->coinsPS, as removeCreature and refreshMobSkin do.
    _dataManager->coinsPS += mover->coinsPS;

    // Looks at this world in the three branches, so the icon is also shown when a branch other
    // than the one spawned into is full.
    for (BranchType each : {BranchType::science, BranchType::culture, BranchType::war})
        if (savedOfBranch(each)[static_cast<std::size_t>(w)].creaturesNum >= cap)
            if (UIIngame* hud = _uiIngame.get())
                if (UIWorldSelector* selector = hud->uiWorldSelector.get())
                    selector->ShowNewWorldIcon(w, true);
    refreshFullText();
    if (level >= 1 && highlightFX) {
        Engine::GameObject& fx = Engine::Object::Instantiate(highlightFX, pos, &object.transform());
        Engine::Object::Destroy(fx, kHighlightSeconds);
    }
    // Spawns made before isDataInitialized is set don't count towards the branch tutorial.
    if (level == BoardGeometry::LAST_SHARED_LEVEL && isDataInitialized) countLevel30();
    // Marks the levels below this one but not the level itself. The next line depends on that: the
    // level must still be unknown for firstInvention to run.
    markKnownBelow(level, b);
    if (level >= 1 && isDataInitialized && !isKnownInCurrentBranch(level)) firstInvention(level, w, b);
    // A caller that puts back an existing creature switches the roll off, as refreshMobSkin does,
    // so a change of look can't earn gold DNA.
    if (options.rollGoldDNA && rollGoldDNA(level, *mover)) return nullptr;

    if (QuestManager* quests = QuestManager::instance) quests->RefreshValues();
    if (UIIngame* hud = _uiIngame.get()) {
        hud->RefreshCoinsPSValue();
        if (UIWorldSelector* selector = hud->uiWorldSelector.get()) selector->RefreshButtons();
    }
    return mover;
}

// Sets what the prototype can't know: branch, world, income and walking area. spawnCreature and
// reSkining share it, so a reskinned creature gets the same setup as a new one.
void GameController::configureCreature(CreatureMover& mover, int level, int world, BranchType branch,
                                       bool isSkin) {
    mover.creatureBranch = branch;
    mover.isGold = isSkin;
    mover.creatureWorld = world;
    // Incomes start at level 1, so level 1 reads entry 0. Level 0 and levels past the table keep
    // the income the mover already has.
    if (level >= 1 && static_cast<std::size_t>(level - 1) < evosIncome.size())
        mover.coinsPS = evosIncome[static_cast<std::size_t>(level - 1)];
    const bool firstEggsDone =
        _dataManager && _dataManager->firstEggClicked && _dataManager->secondEggClicked;
    const auto& areas = areasOfBranch(branch);
    const Area area =
        static_cast<std::size_t>(world) < areas.size() ? areas[static_cast<std::size_t>(world)] : Area{};
    // Until both first eggs have been clicked, creatures below level 2 are held in firstEggBounds;
    // from level 2 on they get the area of their world at once.
    mover.worldBounds = level >= 2 || firstEggsDone ? area : firstEggBounds;
}

namespace {

// The resting spots of the creatures of a world row but one.
std::size_t takenSpots(const GameController::CreatureGrid& inGrid, int inWorld, const CreatureMover* inExcept,
                       std::array<Engine::Vector2, BoardGeometry::SLOTS>& outSpots) {
    std::size_t count = 0;
    if (inWorld < 0 || inWorld >= BoardGeometry::WORLDS) return 0;
    for (int s = 0; s < BoardGeometry::SLOTS; ++s)
        if (const CreatureMover* other = GameController::moverAt(inGrid, inWorld, s);
            other && other != inExcept)
            outSpots[count++] = other->restingSpot();
    return count;
}

}  // namespace

// Finds a place for something new in the area, away from the resting spots of the creatures in
// that world and branch. Without an area it returns the default vector.
Engine::Vector2 GameController::freeSpotIn(const Engine::BoxCollider2D* inArea, int inWorld,
                                           BranchType inBranch, const CreatureMover* inExcept) {
    if (!inArea) return {};
    std::array<Engine::Vector2, SLOTS> taken;
    const std::size_t count =
        takenSpots(gridOfBranch(inWorld < BoardGeometry::FIRST_BRANCH_WORLD ? BranchType::science : inBranch),
                   inWorld, inExcept, taken);
    const Engine::Bounds b = inArea->bounds();
    // The span covers just the filled entries; the rest of the array holds no creature's spot and
    // must not be avoided.
    return FreeSpot::pick(b.center.xy(), b.size.xy(), std::span(taken.data(), count));
}

// Picks the next place for a creature that is already on the board. It differs from freeSpotIn in
// passing the walker's position and WALK_REACH to the pick. Without an area the walker is told to
// stay where it is.
Engine::Vector2 GameController::walkTargetIn(const Engine::BoxCollider2D* inArea,
                                             const CreatureMover& inWalker) {
    if (!inArea) return inWalker.transform().position().xy();
    const int w = inWalker.creatureWorld;
    std::array<Engine::Vector2, SLOTS> taken;
    const std::size_t count = takenSpots(
        gridOfBranch(w < BoardGeometry::FIRST_BRANCH_WORLD ? BranchType::science : inWalker.creatureBranch),
        w, &inWalker, taken);
    // The walker itself was left out of the taken spots above; otherwise its own resting place
    // would count as occupied by another.
    const Engine::Bounds b = inArea->bounds();
    return FreeSpot::pick(b.center.xy(), b.size.xy(), std::span(taken.data(), count),
                          inWalker.transform().position().xy(), BoardGeometry::WALK_REACH);
}

// Call it once per instance. The offset is subtracted from the order each renderer already has,
// which keeps the parts of a creature in their relative order, but a second call would push it
// further back. With a capacity of 20, slot 3 ends 60 lower.
void GameController::placeInSlot(CreatureMover& mover, int slot) const {
    // A higher slot draws behind a lower one.
    const int lower = capacity() * slot;
    // The argument true includes inactive children, so parts switched on later are already sorted
    // with the rest.
    for (Engine::SpriteRenderer* renderer :
         mover.gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        renderer->sortingOrder -= lower;
    mover.creatureId = slot;
    mover.gameObject().setName(creatureName(mover.creatureLevel, slot));
}

// Hides the text first and shows it again if world 0 is full. Only that world matters, even when
// the creature was spawned in another one.
void GameController::refreshFullText() {
    UIIngame* hud = _uiIngame.get();
    if (!hud) return;
    GOU::setActive(hud->fullText, false);
    if (_dataManager->worldData[0].creaturesNum >= capacity()) GOU::setActive(hud->fullText, true);
}

// Acts on the second creature of the last shared level. The counter goes from 0 to 1 and returns,
// then from 1 to 2 and opens the branch choice; at 2 the first test returns straight away.
void GameController::countLevel30() {
    PersistentData& data = *_dataManager;
    if (data.level30mergedTimes > 1) return;
    ++data.level30mergedTimes;
    if (data.level30mergedTimes < 2) return;
    UIIngame* hud = _uiIngame.get();
    if (!hud) return;
    if (!data.branchTutorialShowed) {
        data.branchTutorialShowed = true;
        if (UIMessageTutorialBranch* tutorial = hud->uiMessageTutorialBranch.get()) tutorial->Show();
    }
    if (auto* switcher = hud->SwitcherContainer.get()) switcher->gameObject().SetActive(true);
}

// Whoever has a creature of this level is taken to know those beneath it: level 3 marks 2, 1 and
// 0. Shared levels are written to the three branches' arrays, higher ones just to the creature's
// own branch.
void GameController::markKnownBelow(int level, BranchType branch) {
    PersistentData& data = *_dataManager;
    for (int j = level - 1; j >= 0; --j) {
        const bool shared = j <= BoardGeometry::LAST_SHARED_LEVEL;
        if (shared || branch == BranchType::science) {
            setAt(data.creaturesInvent, j);
            setAt(data.creaturesInventAllTime, j);
        }
        if (shared || branch == BranchType::culture) {
            setAt(data.creaturesInventCulture, j);
            setAt(data.creaturesInventCultureAllTime, j);
        }
        if (shared || branch == BranchType::war) {
            setAt(data.creaturesInventWar, j);
            setAt(data.creaturesInventWarAllTime, j);
        }
    }
}

// Records a single level with the same rule as markKnownBelow. It is separate because
// firstInvention must delay this mark until the level hooks have run.
void GameController::markKnown(int level, BranchType branch) {
    PersistentData& data = *_dataManager;
    const bool shared = level <= BoardGeometry::LAST_SHARED_LEVEL;
    if (shared || branch == BranchType::science) {
        setAt(data.creaturesInvent, level);
        setAt(data.creaturesInventAllTime, level);
    }
    if (shared || branch == BranchType::culture) {
        setAt(data.creaturesInventCulture, level);
        setAt(data.creaturesInventCultureAllTime, level);
    }
    if (shared || branch == BranchType::war) {
        setAt(data.creaturesInventWar, level);
        setAt(data.creaturesInventWarAllTime, level);
    }
}

// Asks the branch the player is in, not the creature's. Any value other than culture or war reads
// the science array, and a level outside the array counts as unknown.
bool GameController::isKnownInCurrentBranch(int level) const {
    const PersistentData& data = *_dataManager;
    switch (data.currentBranch) {
        case BranchType::culture:
            return isSet(data.creaturesInventCulture, level);
        case BranchType::war:
            return isSet(data.creaturesInventWar, level);
        default:
            return isSet(data.creaturesInvent, level);
    }
}

// Runs the one-time effects of a new level. The order matters: hooks first, while the level is
// still unmarked, then the mark, then the world unlocks, which end in a save.
void GameController::firstInvention(int level, int world, BranchType branch) {
    PersistentData& data = *_dataManager;
    // The level may be new in the current branch yet not exceed the best so far; then the
    // analytics entry and the mail are skipped while the steps below still run.
    if (data.evoMaxLevel < level) {
        data.evoMaxLevel = level;
        if (data.evoMaxLevelAllTime < data.evoMaxLevel) data.evoMaxLevelAllTime = level;
        if (data.worldResets == 0) AnalyticsManager::Log::LevelReached(level, data.timePlayed);
        GM::sendMail(MailEnum::CREATURE_UNLOCKED_FIRST, level);
    }
    runLevelHooks(level);
    markKnown(level, branch);
    // unlockedWorld raises worldUnlocked, which moves the loop on. Jumping from world 1 to 3
    // unlocks 2 and then 3, so no world's own effects are passed over.
    while (world > data.worldUnlocked && data.worldUnlocked < WORLDS)
        unlockedWorld(data.worldUnlocked + 1);
    UIIngame* hud = _uiIngame.get();
    // Starts two below the new level: reaching 5 opens entries 3 down to 0. Entries that are
    // already open are skipped, so the icon lights up only for something new.
    for (int k = level - 2; k >= 0; --k) {
        if (static_cast<std::size_t>(k) >= data.creaturesUnlocked.size() ||
            data.creaturesUnlocked[static_cast<std::size_t>(k)])
            continue;
        data.creaturesUnlocked[static_cast<std::size_t>(k)] = true;
        data.newCreatureUnlocked = true;
        if (hud) GOU::setActive(hud->icoNewBuyEvo, true);
    }
    if (hud)
        if (UINewEvo* popup = hud->uiNewEvo.get()) popup->SetImage(level);
}

// ---- first-time levels ----------------------------------------------------------------------------

void GameController::runLevelHooks(int level) {
    SpawnedFirstEvo();
    if (level >= 2) SpawnedSecondEvo();
    if (level >= 3) SpawnedThirdEvo();
    if (level >= 4) SpawnedFourthEvo();
    if (level >= 5) SpawnedFifthEvo();
    if (level >= 6) SpawnedSixthEvo();
    if (level >= 12) SpawnedTwelvthEvo();
    if (level >= 18) Spawned18Evo();
    if (level >= 24) Spawned24Evo();
}

// First merge: moves the tutorial on, adds two eggs, starts the quests and shows the egg timer and
// upper panel. The known test makes it happen once for as long as creaturesInvent keeps the mark.
void GameController::SpawnedSecondEvo() {
    PersistentData& data = *_dataManager;
    if (isSet(data.creaturesInvent, 2)) return;
    data.mergedFirstTime = true;
    if (Tutorial* tutorial = _tutorial.get()) tutorial->TutorialForward();
    SpawnEgg();
    SpawnEgg();
    if (QuestManager* quests = QuestManager::instance) quests->Init();
    UIIngame* hud = _uiIngame.get();
    if (!hud) return;
    if (data.worldResets == 0) GOU::setActive(hud->icoNewQuest, true);
    if (Engine::Image* timer = hud->spawnTimerImg.get())
        if (Engine::Transform* panel = timer->transform().parent()) panel->gameObject().SetActive(true);
    GOU::setActive(hud->upperPanel, true);
    GOU::setActive(hud->upperPanelImageBlack, true);
}

// Asks for four eggs; SpawnEgg does nothing once world 0 is full, so fewer may appear.
void GameController::SpawnedThirdEvo() {
    if (isSet(_dataManager->creaturesInvent, 3)) return;
    for (int i = 0; i < 4; ++i)
        SpawnEgg();
}

void GameController::SpawnedFourthEvo() {
    if (isSet(_dataManager->creaturesInvent, 4)) return;
    if (UIIngame* hud = _uiIngame.get()) GOU::setActive(hud->lowerPanel, true);
}

void GameController::SpawnedFifthEvo() {
    if (isSet(_dataManager->creaturesInvent, 5)) return;
    if (UIIngame* hud = _uiIngame.get()) {
        GOU::setActive(hud->upgradeButton, true);
        GOU::setActive(hud->icoNewUpgrades, true);
    }
}

void GameController::SpawnedSixthEvo() {
    if (isSet(_dataManager->creaturesInvent, 6)) return;
    if (UIIngame* hud = _uiIngame.get()) {
        GOU::setActive(hud->boostsButton, true);
        if (UIDnaBankPanelWidget* bank = hud->dnaBankPanel.get()) bank->gameObject().SetActive(true);
        GOU::setActive(hud->uiBoostX2, true);
        GOU::setActive(hud->icoNewBoost, true);
    }
}

void GameController::SpawnedTwelvthEvo() {
    if (isSet(_dataManager->creaturesInvent, 12)) return;
    if (UIIngame* hud = _uiIngame.get()) GOU::setActive(hud->icoNewUpgrades, true);
}

// Applies what one world brings. It expects to be called for consecutive worlds, as firstInvention
// does, because the effects are tied to exact numbers.
void GameController::unlockedWorld(int inWorldUnlocked) {
    PersistentData& data = *_dataManager;
    const int w = inWorldUnlocked;
    AnalyticsManager::Log::WorldReached(w, data.timePlayed);
    data.worldUnlocked = w;
    GM::sendMail(MailEnum::WORLD_UNLOCKED, w);
    auto& tanks = data.incubator.tanks;
    // Worlds 1, 2 and 3 open tanks 0, 1 and 2. The size test covers a saved incubator with fewer
    // tanks.
    if (w >= 1 && w <= 3 && static_cast<std::size_t>(w - 1) < tanks.size())
        tanks[static_cast<std::size_t>(w - 1)].unlocked = true;
    UIIngame* hud = _uiIngame.get();
    if (w == 1) {
        if (DailyRewardController* daily = DailyRewardController::instance) daily->CheckRewards();
        if (hud) {
            GOU::setActive(hud->collectionButton, true);
            GOU::setActive(hud->icoNewCollections, true);
        }
    }
    if (w == 3 && hud) GOU::setActive(hud->icoMerger, true);
    if (hud) {
        if (UIWorldSelector* selector = hud->uiWorldSelector.get()) selector->RefreshButtons();
        GOU::setActive(hud->icoNewUpgrades, true);
    }
    // Saved last, so the new world number and tank are already in the data.
    saveAll(false);
}

// ---- gold DNA -------------------------------------------------------------------------------------

bool GameController::rollGoldDNA(int level, const CreatureMover& mover) {
    const PersistentData& data = *_dataManager;
    const float r = Engine::Random::value();
    const float chance =
        GOLD_DNA_SPAWN_CHANCE + kDNADropPerUpgrade * static_cast<float>(data.upgradesData.upgradeDNADrop);
    // Chance applies above level 12, so 12 never drops by luck and 13 can. The top level drops
    // whatever the roll.
    const bool drop = (r < chance && level > 12) || level == topLevel();
    if (!drop) return false;
    if (!isDataInitialized) return true;
    creditGoldDNA(mover.transform().position());
    return false;
}

void GameController::creditGoldDNA(Engine::Vector3 at) {
    PersistentData& data = *_dataManager;
    // Credited now: the flight to the boosts button is only a picture, and a scene change or a second
    // drop during the flight must not lose it.
    ++data.goldDNA;
    // Tests the stock after the increment, so the bonus needs a stock of 0 and no active gold DNA
    // beforehand: 0 becomes 1 and then 5, while 3 just becomes 4.
    if (data.goldDNA == 1 && data.goldDNAActive == 0) data.goldDNA += kFirstGoldDNABonus;
    UIIngame* hud = _uiIngame.get();
    if (!hud) return;
    if (UIBoosts* boosts = hud->uiBoosts.get()) GOU::setActive(boosts->goldDNANewIco, true);
    Engine::GameObject* fx = hud->fx_GetGoldDNA.get();
    const Engine::GameObject* target = hud->boostsButton.get();
    if (!fx || !target) return;
    // The same effect object serves each drop. A flight still under way is stopped first, or two
    // moves would pull it at once and the older one could hide it early.
    Engine::Tweens::Kill(*fx);
    fx->transform().setPosition(worldToHud(at));
    fx->SetActive(true);
    Engine::Tweens::DOMove(fx->transform(), target->transform().position(), kGoldFlightSeconds)
        .SetDelay(kGoldFlightDelay)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([fxRef = fx->ref()] { GOU::setActive(fxRef, false); });
}

// ---- removal and lookups --------------------------------------------------------------------------

void GameController::removeCreature(CreatureMover& inCreatureMover) {
    if (inCreatureMover.toDeath) return;
    const int w = std::clamp(Utils::getIndexEvoWorldOfCreature(inCreatureMover.creatureLevel), 0, WORLDS - 1);
    CreatureGrid* grid = getCreaturesArrayOfWorld(w, inCreatureMover.creatureBranch);
    std::vector<WorldStruct>* saved = getWorldStruct(w, inCreatureMover.creatureBranch);
    const int id = inCreatureMover.creatureId;
    if (grid && saved && id >= 0 && id < SLOTS) {
        WorldStruct& world = (*saved)[static_cast<std::size_t>(w)];
        CreatureStruct& slot = world.creaturesArray[static_cast<std::size_t>(id)];
        // Counts down only if the saved slot was occupied, and not below 0, so an already empty
        // slot doesn't distort the number.
        if (slot.level >= 0) world.creaturesNum = std::max(0, world.creaturesNum - 1);
        slot = CreatureStruct{-1, 0};
        auto& cell = (*grid)[static_cast<std::size_t>(w)][static_cast<std::size_t>(id)];
        // The cell is cleared only if it still holds this object; a replacement that has taken the
        // slot stays.
        if (cell.get() == &inCreatureMover.gameObject()) cell.reset();
        ++boardVersion;
    }
    // Set at once, since the object may outlive this call until its destruction is carried out and
    // other code must be able to tell that it is leaving.
    inCreatureMover.toDeath = true;
    Engine::Object::Destroy(inCreatureMover.gameObject());
}

// Removes a creature together with its income. Call it once per creature, as the income is
// subtracted on each call. A level beyond the last world is logged and left alone here, where the
// other overload clamps it.
void GameController::removeCreature(Engine::GameObject* inCreature) {
    if (!inCreature) {
        Engine::Log::error("removeCreature Error 1");
        return;
    }
    CreatureMover* mover = inCreature->GetComponent<CreatureMover>();
    if (!mover) {
        Engine::Log::error("removeCreature Error 2");
        return;
    }
    const int w = Utils::getIndexEvoWorldOfCreature(mover->creatureLevel);
    if (w > WORLDS - 1) {
        Engine::Log::error("removeCreature Error 3");
        return;
    }
    const int world = std::max(0, w);
    _dataManager->coinsPS -= mover->coinsPS;
    const int id = mover->creatureId;
    if (id >= 0 && id < SLOTS) {
        if (CreatureGrid* grid = getCreaturesArrayOfWorld(world, mover->creatureBranch)) {
            auto& cell = (*grid)[static_cast<std::size_t>(world)][static_cast<std::size_t>(id)];
            if (cell.get() == inCreature) cell.reset();
            ++boardVersion;
        }
        if (std::vector<WorldStruct>* saved = getWorldStruct(world, mover->creatureBranch)) {
            WorldStruct& ws = (*saved)[static_cast<std::size_t>(world)];
            CreatureStruct& slot = ws.creaturesArray[static_cast<std::size_t>(id)];
            if (slot.level >= 0) ws.creaturesNum = std::max(0, ws.creaturesNum - 1);
            slot.level = -1;
        }
    }
    mover->toDeath = true;
    Engine::Object::Destroy(*inCreature);
}

// Returns the match in the lowest slot, or null. The branch is used as given, without the mapping
// of worlds 0 to 4 to science, so callers must pass the branch whose grid holds the creature.
CreatureMover* GameController::getCreatureMover(BranchType inBranchType, int inEvoLevel, int inEvoWorld) {
    const CreatureGrid& grid = gridOfBranch(inBranchType);
    for (int s = 0; s < SLOTS; ++s)
        if (CreatureMover* mover = moverAt(grid, inEvoWorld, s); mover && mover->creatureLevel == inEvoLevel)
            return mover;
    return nullptr;
}

// Returns the whole grid, which the caller still indexes by world. Worlds 0 to 4 share the science
// grid, so the branch matters from world 5 on. Null means a bad world or branch and has to be
// checked.
GameController::CreatureGrid* GameController::getCreaturesArrayOfWorld(int inEvoWorld,
                                                                       BranchType inBranchType) {
    if (inEvoWorld >= WORLDS || inEvoWorld < 0) {
        Engine::Log::error("getCreaturesArrayOfWorld Error 1");
        return nullptr;
    }
    if (inEvoWorld <= 4) return &creaturesArray;
    switch (inBranchType) {
        case BranchType::science:
            return &creaturesArray;
        case BranchType::culture:
            return &creaturesArrayCulture;
        case BranchType::war:
            return &creaturesArrayWar;
    }
    Engine::Log::error("getCreaturesArrayOfWorld Error 2");
    return nullptr;
}

// The saved counterpart of getCreaturesArrayOfWorld. The two must map world and branch alike, or a
// removal would clear the live cell in one branch and the saved slot in another. It also returns
// null before the player data exists.
std::vector<WorldStruct>* GameController::getWorldStruct(int inEvoWorld, BranchType inBranchType) {
    if (inEvoWorld >= WORLDS || inEvoWorld < 0) {
        Engine::Log::error("getWorldStruct Error 1");
        return nullptr;
    }
    if (!_dataManager) return nullptr;
    if (inEvoWorld <= 4 || inBranchType == BranchType::science) return &_dataManager->worldData;
    if (inBranchType == BranchType::culture) return &_dataManager->worldDataCulture;
    if (inBranchType == BranchType::war) return &_dataManager->worldDataWar;
    Engine::Log::error("getWorldStruct Error 2");
    return nullptr;
}

// ---- skins ----------------------------------------------------------------------------------------

void GameController::reSkining(int inEvoLevel, BranchType inBranchType) {
    if (!_dataManager || inEvoLevel < 0 || inEvoLevel > topLevel()) return;
    ArraysForCreatureOfSkinAndWorld arrays(*this, inEvoLevel, inBranchType);
    const Engine::Prefab* prototype = arrays.prototype();
    const int w = std::clamp(arrays.evoWorld, 0, WORLDS - 1);
    const int cap = capacity();
    Engine::Transform* parent = parentOf(arrays.area());
    for (int i = 0; i < cap && prototype; ++i) {
        CreatureMover* old = moverAt(*arrays.creatures, w, i);
        if (!old || old->creatureLevel != inEvoLevel) continue;
        Engine::GameObject& object =
            Engine::Object::Instantiate(*prototype, old->transform().position(), parent);
        CreatureMover* fresh = object.GetComponent<CreatureMover>();
        // The old creature is still untouched here, so a prototype without a mover costs nothing
        // but the new object.
        if (!fresh) {
            Engine::Object::Destroy(object);
            continue;
        }
        configureCreature(*fresh, inEvoLevel, w, arrays.branch, arrays.isSkin);
        placeInSlot(*fresh, i);
        (*arrays.creatures)[static_cast<std::size_t>(w)][static_cast<std::size_t>(i)] = object.ref();
        ++boardVersion;
        // Adds just the difference: an old income of 10 and a new one of 12 raise the total by 2.
        _dataManager->coinsPS += fresh->coinsPS - old->coinsPS;
        old->toDeath = true;
        Engine::Object::Destroy(old->gameObject());
    }
    if (UIIngame* hud = _uiIngame.get()) hud->RefreshCoinsPSValue();
}

// Renews the look by removing each creature and spawning it again, so unlike reSkining it may
// change slot and position.
void GameController::refreshMobSkin(int inEvoLevel, BranchType inBranchType) {
    if (!_dataManager || inEvoLevel < 0 || inEvoLevel > topLevel()) return;
    const BranchType branch = Utils::getCurrentBranch(inEvoLevel, inBranchType);
    const int w = std::clamp(Utils::getIndexEvoWorldOfCreature(inEvoLevel), 0, WORLDS - 1);
    CreatureGrid& grid = gridOfBranch(branch);
    WorldStruct& saved = savedOfBranch(w < 5 ? BranchType::science : branch)[static_cast<std::size_t>(w)];
    for (int s = 0; s < SLOTS; ++s) {
        CreatureMover* mover = moverAt(grid, w, s);
        if (!mover || mover->creatureLevel != inEvoLevel) continue;
        // Taken off first because spawnCreature adds the income of the replacement; the total
        // would otherwise count the creature twice.
        _dataManager->coinsPS -= mover->coinsPS;
        mover->toDeath = true;
        Engine::Object::Destroy(mover->gameObject());
        grid[static_cast<std::size_t>(w)][static_cast<std::size_t>(s)].reset();
        ++boardVersion;
        CreatureStruct& slot = saved.creaturesArray[static_cast<std::size_t>(s)];
        // Lowering the count and clearing the cell must precede the spawn, or a full world would
        // refuse the replacement. As slot s is now free, the replacement lands in s or a lower
        // slot, and this loop doesn't meet it again.
        if (slot.level >= 0) saved.creaturesNum = std::max(0, saved.creaturesNum - 1);
        slot.level = -1;
        // The same creature in a new look: no new gold DNA roll.
        const auto& areas = areasOfBranch(branch);
        // Searched after the cell was cleared, so the old creature's resting spot is available
        // again.
        const Engine::Vector2 point = freeSpotIn(
            static_cast<std::size_t>(w) < areas.size() ? areas[static_cast<std::size_t>(w)].get() : nullptr,
            w, branch);
        spawnCreature(inEvoLevel, point, branch, SpawnOptions{false});
    }
}

// ---- seasonal events ------------------------------------------------------------------------------

void GameController::spawnGhost(const std::string& nameEvent) {
    if (!_dataManager) return;
    // currentWorld counts from 1 here: world 1 uses template 0, and 0 gives -1, which the test
    // below rejects.
    const int index = currentWorld - 1;
    const std::vector<Engine::Prefab>* templates = nameEvent == "HALLOWEEN2020"        ? &ghostPrototype
                                                   : nameEvent == "HAPPY_NEW_YEAR2020" ? &happyNYPrototype
                                                                                       : nullptr;
    if (!templates || index < 0 || static_cast<std::size_t>(index) >= templates->size()) return;
    const Engine::Prefab& prototype = (*templates)[static_cast<std::size_t>(index)];
    if (!prototype) return;
    // Built just to find the area: the level LEVELS_PER_WORLD * currentWorld stands for the world
    // in view, in the player's current branch.
    ArraysForCreatureOfSkinAndWorld arrays(*this, LEVELS_PER_WORLD * currentWorld,
                                           _dataManager->currentBranch);
    Engine::BoxCollider2D* area = arrays.area();
    Engine::GameObject& ghost = Engine::Object::Instantiate(prototype, spawnPosition, parentOf(area));
    if (GhostMover* mover = ghost.GetComponent<GhostMover>()) {
        mover->worldBounds = area ? area->ref<Engine::BoxCollider2D>() : nullptr;
        mover->indexWorld = index;
    }
}
