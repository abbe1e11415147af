// The board controller's cheat buttons: currencies, clocks, shuttle stages, offers, the save reset and
// refilling the board. Reachable only through the testers' panels and the console.
#include <fmt/format.h>
#include <algorithm>
#include <memory>

#include "features/inventory/SkinModel.h"
#include "features/shuttle/ShuttleTaskManager.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerAnalytics.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageRateUs.h"
#include "ui/settings/UISettings.h"

using Vellicor::Utils;
using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

namespace {

constexpr int kCheatGems = 5000;
// Close to the top of what a float can hold in spirit but well inside it: the type reaches about
// 3.4e38.
constexpr float kCheatCoins = 1e24f;
// What the record counts of the cheat's gems: a tenth of what it gives, as it always has.
constexpr int kCheatGemsCounted = 500;
constexpr double kDailyCheatSeconds = 86292.0;  // one day less 108 seconds
constexpr float kCheatAlienDNA = 500000.0f;
// Worlds above this one have their own culture and war rows.
constexpr int kLastSharedWorld = 4;

// A UTC time in the round-trip form "yyyy-MM-ddTHH:mm:ss.fffffffZ".
std::string roundTrip(const Engine::DateTime& inUtc) {
    // The remainder of the ticks is the part below a second, padded to seven digits so that a
    // remainder of 1234 prints as .0001234 and not as .1234.
    return fmt::format("{}.{:07}Z", inUtc.ToIso(), inUtc.Ticks() % Engine::DateTime::TicksPerSecond);
}

}  // namespace

// Gems go through AddGems, but coins are written straight into the record, so the coin display has
// to be refreshed by hand afterwards. The cheated totals are kept next to the balance, and without
// a record nothing is given, counted or reported.
void GameController::CheatSomeMoney() {
    if (!_dataManager) return;
    PersistentData& data = *_dataManager;
    AddGems(kCheatGems, "CheatSomeMoney", "");
    data.Coins(data.Coins() + kCheatCoins);
    if (UIIngame* hud = _uiIngame.get()) hud->RefreshCoinsValue();
    data.cheatedCoins += kCheatCoins;
    data.cheatedGems += kCheatGemsCounted;
    AnalyticsManager::Log::CheatUsed();
}

// Moves the last claim back by almost a day instead of clearing it, so the streak can go on.
// DailyRewardController reads the text back in ClaimedDayOf, where it fails as a whole number and
// is then taken as a round-trip time. The change stays in memory, as no save is requested here.
void GameController::CheatDaily() {
    if (!_dataManager) return;
    const Engine::DateTime claimed = Engine::Clock::current().utcNow().AddSeconds(-kDailyCheatSeconds);
    _dataManager->dailyReward.lastRewardClaimedTime = roundTrip(claimed);
    Engine::Log::info("Daily cheated to 30 seconds!!!!!");
}

// Only the flag in the record changes; no sign-out call is made from here.
void GameController::CheatDisconnectFB() {
    if (_dataManager) _dataManager->FBInfo.isLoggedIn = false;
}

void GameController::CheatPanelActivate() {
    if (UIIngame* hud = _uiIngame.get()) GOU::setActive(hud->cheatButtons, true);
}

void GameController::CheatShuttleBuild() {
    GrandManager::ShuttleTaskManager();
    if (_dataManager) _dataManager->shuttle.cheatCompleted();
}

void GameController::CheatShuttleFuel() {
    GrandManager::ShuttleTaskManager();
    if (_dataManager) _dataManager->shuttle.prepareToLaunch.cheatCompleted();
}

void GameController::CheatAlienDNA() {
    AddAlienDNA(kCheatAlienDNA);
}

// The settings window is hidden before the rating click is handled. Each widget is checked
// separately, so a missing settings window does not stop the rating.
void GameController::CheatRateUs() {
    UIIngame* hud = _uiIngame.get();
    if (!hud) return;
    if (UISettings* settings = hud->uiSettings.get()) settings->Hide();
    if (UIMessageRateUs* rate = hud->uiMessageRateUs.get()) rate->OnRateClick();
}

void GameController::CheatOffers() {
    GM::sendMail(MailEnum::CHEAT_OFFER);
}

void GameController::CheatCheckQELT() {
    Engine::Log::info("CheatCheckQELT: the publisher SDK's integration check is not available yet");
}

void GameController::SoftReset() {
    // The local copy of the shared pointer keeps the record alive until the save has been
    // requested, even if the member is replaced during the reset.
    const std::shared_ptr<PersistentData> data = _dataManager;
    if (!data) return;
    data->ResetSavedData();
    // Cleared before Save, so the record is saved with the flag down.
    data->flaggedToDeath = false;
    data->Save(false);
}

void GameController::TestAppsflyer() {
    if (AnalyticsManager* analytics = AnalyticsManager::instance())
        if (AppsFlyerAnalytics* attribution = analytics->appsflyerAnalytics()) attribution->TestAppsflyer();
}

// The level is passed on unchecked, and the creature goes to the science branch whatever the
// level.
void GameController::DebugSpawn(int creatureLevel) {
    SpawnCreatureAtRandomPos(creatureLevel, -1, BranchType::science);
}

namespace {

// Every creature of one world row goes, its cells and saved slots emptied and the row's count 0.
void emptyRow(GameController& gc, int inWorld, BranchType inBranch) {
    // The live grid and the saved world are parallel: slot s of the row matches slot s of
    // creaturesArray. Both are emptied in the same pass so that they keep describing the same
    // board. The world index is not checked here; callers pass 0 to WORLDS - 1.
    GameController::CreatureGrid& grid = gc.gridOfBranch(inBranch);
    WorldStruct& saved = gc.savedOfBranch(inBranch)[static_cast<std::size_t>(inWorld)];
    auto& row = grid[static_cast<std::size_t>(inWorld)];
    for (std::size_t s = 0; s < row.size(); ++s) {
        if (Engine::GameObject* object = row[s].get()) {
            if (CreatureMover* mover = object->GetComponent<CreatureMover>()) {
                // The creature's income leaves the total while its mover can still be read.
                // Skipping this would keep paying for creatures that are gone.
                if (gc._dataManager) gc._dataManager->coinsPS -= mover->coinsPS;
                mover->toDeath = true;
            }
            Engine::Object::Destroy(*object);
        }
        // Done even when the reference no longer leads to an object, so that a stale cell also
        // becomes empty.
        row[s].reset();
        // The saved array may be shorter than the live row, hence the bound. Level -1 with 0 marks
        // a free slot.
        if (s < saved.creaturesArray.size()) saved.creaturesArray[s] = CreatureStruct{-1, 0};
    }
    saved.creaturesNum = 0;
    // Raised once per emptied row, so a world above kLastSharedWorld raises it three times.
    ++gc.boardVersion;
}

// Worlds 0 to 4 have just the science row to empty, while world 5, for example, has all three.
void emptyWorld(GameController& gc, int inWorld) {
    emptyRow(gc, inWorld, BranchType::science);
    if (inWorld <= kLastSharedWorld) return;
    emptyRow(gc, inWorld, BranchType::culture);
    emptyRow(gc, inWorld, BranchType::war);
}

}  // namespace

// Replaces one world's creatures with one of each of its levels, per branch that the world has. An
// index outside 0 to WORLDS - 1 is logged and leaves the board untouched.
void GameController::SpawnWorldWithCreatures(int evoWorld) {
    if (!_dataManager || evoWorld < 0 || evoWorld >= WORLDS) {
        Engine::Log::error("SpawnWorldWithCreatures Error 1");
        return;
    }
    // Emptying comes first, since it would otherwise remove the new creatures too, and it frees
    // the cells they need.
    emptyWorld(*this, evoWorld);
    // Levels count from 1 and worlds from 0. With six levels per world, world 2 would start at 2 *
    // 6 + 1 = 13 and end at 18.
    const int first = evoWorld * LEVELS_PER_WORLD + 1;
    for (int level = first; level < first + LEVELS_PER_WORLD; ++level) {
        SpawnCreatureAtRandomPos(level, -1, BranchType::science);
        if (evoWorld <= kLastSharedWorld) continue;
        SpawnCreatureAtRandomPos(level, -1, BranchType::war);
        SpawnCreatureAtRandomPos(level, -1, BranchType::culture);
    }
    // Both the emptying and the spawning can change the income, so the display is refreshed once,
    // after the last creature.
    if (UIIngame* hud = _uiIngame.get()) hud->RefreshCoinsPSValue();
}

// Rebuilds the whole board and the skin collection together. The skins owned before are lost, and
// inCountSkin is the count handed over for each level and branch.
void GameController::removeAllCreaturesAndSpawnAllOnce(int inCountSkin) {
    if (!_dataManager) return;
    SkinsModel& skins = _dataManager->skins;
    skins.Clear();
    for (int w = 0; w < WORLDS; ++w)
        emptyWorld(*this, w);
    // The lower of two limits ends the loop: the levels of the worlds that have bounds, and the
    // top level. With six levels per world and seven bounds, the first limit is 42.
    const int last = std::min(LEVELS_PER_WORLD * static_cast<int>(worldBounds.size()), topLevel());
    for (int level = 1; level <= last; ++level) {
        // The skin is added before its creature is spawned, and the same order is kept for war and
        // culture below.
        skins.Add(SkinModel::createSkin(level, BranchType::science), inCountSkin);
        SpawnCreatureAtRandomPos(level, -1, BranchType::science);
        // The world is worked out from the level here, as the loop runs across all worlds. Shared
        // worlds stop after science, matching the rows that emptyWorld clears.
        if (Utils::getIndexEvoWorldOfCreature(level) <= kLastSharedWorld) continue;
        skins.Add(SkinModel::createSkin(level, BranchType::war), inCountSkin);
        skins.Add(SkinModel::createSkin(level, BranchType::culture), inCountSkin);
        SpawnCreatureAtRandomPos(level, -1, BranchType::war);
        SpawnCreatureAtRandomPos(level, -1, BranchType::culture);
    }
    if (UIIngame* hud = _uiIngame.get()) hud->RefreshCoinsPSValue();
}
