#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardGeometry.h"
#include "game/board/BranchType.h"
#include "game/board/GameMode.h"
#include "game/board/WorldStruct.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "game/framework/TimeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {
class BoxCollider2D;
class Text;
}  // namespace Engine
namespace Vellicor::Models {
class PersistentData;
}

class CreatureMover;
class LabController;
class Tutorial;
class UIIngame;
class ZooCreaturePrototype;
class ZooManager;
class ZooMover;
struct ZooCreatureModel;

// The board controller: the one scene component of the game scene that owns the merge board. It keeps
// the three creature grids (science, culture, war; 7 worlds of 20 slots) whose cells hold the only
// references to the creatures, mirrors them in the saved record's world arrays, spawns eggs and
// creatures, merges them, runs the board's timers once a frame and applies offline time.
//
// Its definition is split by concern: GameController.cpp (creation, start, shared helpers),
// GameControllerSpawn.cpp (board model and spawning), GameControllerMerge.cpp (merging and the
// merger), GameControllerLoop.cpp (the heartbeat, offline time and currencies), GameControllerWorlds.cpp
// (world and branch switching, the world reset, the zoo camera and the small HUD entries). Main thread
// only.
class GameController : public Vellicor::Bean::BeanComponent {
public:
    static constexpr int WORLDS = BoardGeometry::WORLDS;
    static constexpr int SLOTS = BoardGeometry::SLOTS;
    static constexpr int LEVELS_PER_WORLD = BoardGeometry::LEVELS_PER_WORLD;
    static constexpr int BRANCH_LEVEL = BoardGeometry::BRANCH_LEVEL;
    static constexpr int MAX_CREATURES = 16;  // base capacity of a world; not a scene value

    using PersistentData = Vellicor::Models::PersistentData;
    using CreatureGrid = std::array<std::array<Engine::Ref<Engine::GameObject>, SLOTS>, WORLDS>;
    using Area = Engine::Ref<Engine::BoxCollider2D>;
    using Object = Engine::Ref<Engine::GameObject>;

    GameController();
    ~GameController() override;

    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    // ---- fields; scene references are bound by the scene builder ----
    Vellicor::Bean::Inject<ZooManager> zooManager;
    GameMode currentGameMode = GameMode::normal;
    Object canvasMain, canvasZoo, canvasCommon;
    Engine::Ref<LabController> _labController;
    Engine::Ref<Engine::Text> debugText;
    Engine::Ref<UIIngame> _uiIngame;
    Engine::Ref<Tutorial> _tutorial;
    int isGui = 0;  // open windows (and a running merger); above 0 the board ignores input
    Area firstEggBounds;
    std::vector<Area> worldBounds, worldBoundsCulture, worldBoundsWar;
    Object branchedWorldsContainer;
    Engine::Prefab highlightFX;
    Engine::Prefab coinTextFX;
    std::vector<Engine::Prefab> creaturesPrototype, creaturesPrototypeCulture, creaturesPrototypeWar;
    std::vector<Engine::Prefab> creaturesPrototype_Skin, creaturesPrototypeCulture_Skin,
        creaturesPrototypeWar_Skin;
    CreatureGrid creaturesArray, creaturesArrayCulture, creaturesArrayWar;
    // Raised by every change of a grid cell, so the HUD knows when to sum the board's income again.
    std::uint64_t boardVersion = 0;
    Engine::Ref<ZooCreaturePrototype> zooPrototypes;
    std::vector<Engine::Prefab> ghostPrototype, happyNYPrototype;
    std::vector<float> evosIncome;
    std::vector<int> epicMultiplier, ascendMultiplier;
    Engine::Vector2 spawnPosition;
    float SPAWN_TIME_BASE = 10.0f;
    std::vector<float> BUY_EVO_MULTIPLIER;
    float REWARD_COOLDOWN = 0.0f;
    int REWARD_VIDEO_MAX = 0;
    float VIDEO_OFFER_START_COOLDOWN = 0.0f;
    int videoOffersShown = 0;
    int GOLD_DNA_MULTIPLIER = 0;
    float GOLD_DNA_SPAWN_CHANCE = 0.0f;
    float MERGER_COOLDOWN = 0.0f;
    float AUTOSAVE_COOLDOWN = 60.0f;
    float X2_TIMER_BONUS = 0.0f;
    int GEM_VAULT_CAP_START = 5000;
    int GEM_VAULT_CAP_ADD = 2500;
    int GEM_VAULT_BONUS_START = 5;
    int GEM_VAULT_BONUS_ADD = 10;
    std::shared_ptr<PersistentData> _dataManager;
    std::int64_t offlineTimeInSeconds = 0;
    float eggTime = 0.0f;
    bool isDataInitialized = false;
    bool isSwitchingWorld = false;
    bool isDraggingCreature = false;
    bool isClickedCreatureZoo = false;
    bool isDraggingZooMap = false;
    int currentWorld = 1;  // the world on screen, counted from 1
    float videoOfferTimer = 0.0f;
    bool isQuestWindowShowedAfterPiggy = false;
    static GameController* instance;
    // The HUD of the running game, or null when no board runs.
    static UIIngame* hud();
    std::unique_ptr<Vellicor::Managers::TimeManager> autosaveManager;
    std::vector<Engine::Ref<ZooMover>> zooCreatures;
    float mCPSBoost = 0.0f;
    float cooldownSeconds = 0.0f;
    Engine::Ref<CreatureMover> creatureDragging;

    // ---- engine notices ----
    void Awake() override;
    void Start() override;
    void Update() override;
    // Swipes between worlds on the board, pans the camera in the zoo; measured on the touch movement of
    // each fixed step.
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // ---- board model and spawning ----
    void SpawnEgg();
    void upgradeCreatureFirstLevel(CreatureMover& baseCreature);
    int CalcSpawnLevel();
    CreatureMover* SpawnCreature(int creatureLevel, Engine::Vector2 pos, int id, BranchType branch);
    CreatureMover* SpawnCreatureAtRandomPos(int creatureLevel, int id, BranchType branch);
    void removeCreature(CreatureMover& inCreatureMover);
    CreatureMover* getCreatureMover(BranchType inBranchType, int inEvoLevel, int inEvoWorld);
    CreatureGrid* getCreaturesArrayOfWorld(int inEvoWorld, BranchType inBranchType);
    std::vector<WorldStruct>* getWorldStruct(int inEvoWorld, BranchType inBranchType);
    void reSkining(int inEvoLevel, BranchType inBranchType);
    void refreshMobSkin(int inEvoLevel, BranchType inBranchType);
    void spawnGhost(const std::string& nameEvent);

    // ---- merging and the merger ----
    void CheckFuse(Engine::GameObject* creature);
    void OnMergerPressed();
    void StartMerger();
    // Ends a running merger at once (a world reset does); its open-window count is given back.
    void StopMerger();
    bool isMergerRunning() const { return mergerRunning_; }

    // ---- currencies and time warp ----
    void Timewarp(float timeInSeconds);
    void AddCoins(float cAdd);
    void AddCoinsNoMults(float cAdd);
    void AddGems(int gAdd, const std::string& type, const std::string& type2);
    void AddGemsPurchased(int gAdd, const std::string& productName);
    void AddAlienDNA(float value);

    // ---- worlds and branches ----
    void SwitchWorld(int worldID);
    void SwitchBranch(int branch);
    // The prestige: collected gold DNA becomes a lasting income bonus and the board restarts as a new
    // game without tutorial, keeping the lasting values.
    void ResetWorld();
    float CPSBoost() const { return mCPSBoost; }
    void CPSBoost(float inValue) { mCPSBoost = inValue; }

    // ---- small entries of the HUD and popups ----
    // Puts the game's link for the language in use where the player can share it, then offers five
    // minutes of income as the share reward.
    void ShowShareWidget();
    // Asks the platform for its in-app review.
    void showRateUs();
    void ShowOfferwall();
    void InhabitateWorld() {}
    void DespawnCreature() {}

    // ---- the shuttle programme and the zoo ----
    void ActivateShuttle();
    // A zoo alien for a saved model, or null when the zoo has no template for it.
    ZooMover* SpawnZoo(const ZooCreatureModel& model, bool isAddToDataManager);
    void RemoveZoo(ZooMover& inMover);
    void RemoveZoo(ZooMover& inFirst, ZooMover& inSecond);
    // Each living alien's draw order from its place in the list.
    void Resorting();
    // The object's renderers drawn at their template order less 10 per place; set, never accumulated.
    static void SetSort(Engine::GameObject& inObject, int inPosition);
    // Recounts the zoo's alien DNA per second and its boost.
    void calculationZoo();
    void SwitchGameMode(GameMode inMode);
    void SwitchToZoo();
    void SwitchFromZoo();
    // The name of a zoo alien: "<type>_L<level>_<n>", n counting the spawns of this scene.
    static std::string zooCreatureName(const ZooCreatureModel& inModel, int inNumber);

    // ---- the testers' cheat buttons (defined in devtools/GameControllerCheats.cpp) ----
    void CheatSomeMoney();
    void CheatDaily();
    void CheatDisconnectFB();
    void CheatPanelActivate();
    void CheatShuttleBuild();
    void CheatShuttleFuel();
    void CheatAlienDNA();
    void CheatRateUs();
    void CheatOffers();
    void CheatCheckQELT();
    void SoftReset();
    void TestAppsflyer();
    void DebugSpawn(int creatureLevel);
    // Empties world evoWorld (0 to 6) and puts one creature of each of its levels in.
    void SpawnWorldWithCreatures(int evoWorld);
    // Empties every world, clears the skins and puts one creature of every level and branch in, each
    // level with inCountSkin skins.
    void removeAllCreaturesAndSpawnAllOnce(int inCountSkin = 0);

    // ---- helpers for the board's own components and windows ----
    // The creature component in a grid cell, or null (also for an object already being destroyed).
    static CreatureMover* moverAt(const CreatureGrid& inGrid, int inWorld, int inSlot);
    // The grid of a branch as it is, without the world rule of getCreaturesArrayOfWorld.
    CreatureGrid& gridOfBranch(BranchType inBranch);
    std::vector<Area>& areasOfBranch(BranchType inBranch);
    std::vector<WorldStruct>& savedOfBranch(BranchType inBranch);
    // The template count (BoardGeometry::TEMPLATES once the scene has bound them).
    int prototypeCount() const { return static_cast<int>(creaturesPrototype.size()); }
    int topLevel() const { return prototypeCount() - 1; }
    // A point of an area away from the other creatures of a world row (see FreeSpot); inExcept, the
    // creature looking for a place, does not count. The origin without an area.
    Engine::Vector2 freeSpotIn(const Engine::BoxCollider2D* inArea, int inWorld, BranchType inBranch,
                               const CreatureMover* inExcept = nullptr);
    // The same, for a walk of inExcept from where it stands: a point within WALK_REACH of it.
    Engine::Vector2 walkTargetIn(const Engine::BoxCollider2D* inArea, const CreatureMover& inWalker);
    // The saved capacity of a world, within the 20 slots of a row.
    int capacity() const;
    // A world point as the HUD's canvas sees it (effects fly from the board to HUD controls).
    static Engine::Vector3 worldToHud(Engine::Vector3 inWorld);
    // The name of a board creature: "Egg_s<slot>" or "Creature_s<slot>_L<level>".
    static std::string creatureName(int inLevel, int inSlot);
    // Destroys every creature of worlds 0 to inLastWorld in all three grids, emptying their cells.
    void destroyCreatures(int inLastWorld);

private:
    friend class MergerGuard;
    struct SpawnOptions {
        bool rollGoldDNA = true;
    };

    // Creation and start.
    bool startedFromLoader_ = false;
    bool startedOnce_ = false;
    void startBoard();
    void hideLevelsNeverReached();
    void showMergerAndTanks();
    void refreshShuttleAndZooButtons();
    void registerSceneBeans();

    // Spawning.
    CreatureMover* spawnCreature(int creatureLevel, Engine::Vector2 pos, BranchType branch,
                                 SpawnOptions options);
    void configureCreature(CreatureMover& mover, int level, int world, BranchType branch, bool isSkin);
    void placeInSlot(CreatureMover& mover, int slot) const;
    void countLevel30();
    void markKnownBelow(int level, BranchType branch);
    void markKnown(int level, BranchType branch);
    bool isKnownInCurrentBranch(int level) const;
    void firstInvention(int level, int world, BranchType branch);
    void runLevelHooks(int level);
    void SpawnedFirstEvo() {}
    void SpawnedSecondEvo();
    void SpawnedThirdEvo();
    void SpawnedFourthEvo();
    void SpawnedFifthEvo();
    void SpawnedSixthEvo();
    void SpawnedTwelvthEvo();
    void Spawned18Evo() {}
    void Spawned24Evo() {}
    void unlockedWorld(int inWorldUnlocked);
    // True when the spawn ended at a gold DNA drop before the board was filled.
    bool rollGoldDNA(int level, const CreatureMover& mover);
    void creditGoldDNA(Engine::Vector3 at);
    void removeCreature(Engine::GameObject* inCreature);
    void refreshFullText();
    void countEggQuest();

    // Merging.
    BranchType partnerBranch(int level, BranchType dropped) const;
    Engine::Routine PopEggs();
    bool hatchByMerger(int slot);
    bool TryMergeCreatures();
    bool CheckFuseNoDistance(CreatureMover& cMover);
    void AddToGemVault(Engine::Vector2 creaturePos);
    void countMerge();
    bool mergerRunning_ = false;
    Engine::RoutineHandle merger_;
    std::weak_ptr<bool> mergerGuard_;

    // Worlds and branches.
    void forBranchWorlds(void (CreatureMover::*action)());
    // Ends the tweens of board creatures, the camera and the branch container (a reset does).
    void killBoardTweens();
    void swipeWorlds();
    void panZooCamera();
    Engine::Vector3 cameraTargetOf(GameMode inMode) const;
    // Destroys the living aliens and releases their controllers; the saved ones stay.
    void despawnLivingZoo();
    int zooSpawns_ = 0;
    void refreshHudAfterReset();
    // The world selector back on the first world with the closed worlds' buttons hidden, the branch
    // switcher on science.
    void resetSelectors();

    // The loop and offline time.
    void FillInitialData();
    void resizeSavedArrays();
    void newGameData();
    void continuedGameData();
    void rebuildBoard();
    void alwaysOnStart();
    void RefreshAfterSleep();
    void PopulateEggsAfterSleep();
    void CheckPiggy();
    void PopulateEggsAfterWarp(float timeInSeconds);
    void createAutosave();
    void tickEggTimer(float dt);
    void tickRewardVideo(float dt);
    void tickVideoOffer(float dt);
    void tickStarterOffer(float dt);
    void tickMerger(float dt);
    void playClickOnUiPress();
    void showShuttleFlightTimer();
    float eggInterval() const;
    // The current quest is of this task kind (and, when asked, not complete yet).
    bool questOfType(int inTaskType, bool inOpenOnly = true) const;
    void saveAll(bool islocalOnly);
};
