/*
 * Turns game mails into shuttle progress. While the programme is inactive sendMail drops what it
 * gets, except that GC_START may first activate it; otherwise a mail becomes a task event, branch
 * fuel or both. Branch fuel is added to the shuttle first and then announced through sendEvent,
 * which recounts the fuel task from it. Once the shuttle is built, merges fill the launch tank and
 * the stage tasks are left alone. The other methods serve the player's steps: confirming a task,
 * seating passengers and ending a flight so that the next one can be prepared.
 */
#include "features/shuttle/ShuttleTaskManager.h"

#include <array>
#include <memory>

#include "features/inventory/InventoryManager.h"
#include "game/board/BoardGeometry.h"
#include "game/board/CreatureMover.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Mail.h"
#include "game/framework/Publisher.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::Mail;
using Vellicor::Observer::MailEnum;

namespace {

// The switch in sendMail has to cover what is listed here; GC_START alone is dealt with before the
// switch.
constexpr std::array kSubscriptions = {
    MailEnum::CHANGE_COINS,   MailEnum::CLICK_CREATURE,    MailEnum::COMBO_CREATURE, MailEnum::BUY_CREATURE,
    MailEnum::MERGE_CREATURE, MailEnum::UPGRADES_CREATURE, MailEnum::GC_START,
};
constexpr std::array kBranches = {BranchType::science, BranchType::culture, BranchType::war};

constexpr int kTopLevel = BoardGeometry::TOP_LEVEL;
// Zero-based, because it indexes the record's world lists.
constexpr int kLastWorld = BoardGeometry::WORLDS - 1;
// Merges up to this level fill the launch tank once the shuttle is built.
constexpr int kLastTankMergeLevel = 24;

// Fuel by mail: to the creature's own branch in the branch worlds, else to each branch.
constexpr int kClickOwn = 3, kClickEach = 1;
// A merge in a branch world gives that branch 5; elsewhere science, culture and war get 1 each.
constexpr int kMergeOwn = 5, kMergeEach = 1;
constexpr int kBuyOwn = 10, kBuyEach = 3;
constexpr int kComboPerWorld = 5;
constexpr int kUpgradeOwn = 25, kUpgradeEach = 8;

// A mail without data gives null silently, while data of another type is logged first.
CreatureMover* creatureOf(const Mail& inMail) {
    if (inMail.data.is<CreatureMover*>()) return inMail.data.as<CreatureMover*>();
    if (!inMail.data.isNone())
        Engine::Log::warning("{} carries {}, not a board creature; no shuttle fuel",
                             Vellicor::Observer::toString(inMail.name), inMail.data.kind());
    return nullptr;
}

// Judged by the creature's level, not by the world on screen, so the two may differ.
bool inBranchWorld(const CreatureMover& inCreature) {
    return Vellicor::Utils::getIndexEvoWorldOfCreature(inCreature.creatureLevel) >=
           BoardGeometry::FIRST_BRANCH_WORLD;
}

// The world on screen, counted from 1.
int worldOnScreen() {
    const GameController* gc = GameController::instance;
    return gc ? gc->currentWorld : 1;
}

}  // namespace

// The shared_ptr is built over an empty owner: it points at this manager but has no count, so
// dropping the last copy deletes nothing.
ShuttleTaskManager::ShuttleTaskManager() {
    // The locator owns this manager for the whole process, so the bus holds it without owning it.
    const std::shared_ptr<Vellicor::Observer::ISubcriber> self(std::shared_ptr<void>(), this);
    for (const MailEnum mail : kSubscriptions)
        Vellicor::Managers::GrandManager::Publisher().addSub(mail, self);
}

// The pointer leads into the current record. Fetch it again for each call and don't store it, or
// it would still point at the old record after a replacement.
ShuttleModel* ShuttleTaskManager::Shuttle() {
    const auto data = PersistentDataManager::Instance();
    return data ? &data->shuttle : nullptr;
}

void ShuttleTaskManager::sendMail(const Mail& inMail) {
    // Must come before the activity check below, which would otherwise stop an inactive programme
    // from ever being started by this mail.
    if (inMail.name == MailEnum::GC_START) checkActivation();
    const ShuttleModel* shuttle = Shuttle();
    if (!shuttle || !shuttle->IsActive()) return;
    switch (inMail.name) {
        case MailEnum::CHANGE_COINS:
            if (inMail.data.is<float>())
                sendEvent(TaskType::coins, inMail.data.as<float>());
            else
                Engine::Log::warning("CHANGE_COINS carries {}, not a balance", inMail.data.kind());
            break;
        case MailEnum::CLICK_CREATURE:
            sendEvent(TaskType::clicks, 1.0f);
            creatureFuel(inMail, kClickOwn, kClickEach);
            break;
        case MailEnum::MERGE_CREATURE:
            // The value is the creature's level, not 1. Stage tasks add it up, so merges of levels
            // 4 and 7 count 11, and the launch tank compares it with its level limit.
            if (const CreatureMover* creature = creatureOf(inMail))
                sendEvent(TaskType::merge, static_cast<float>(creature->creatureLevel));
            creatureFuel(inMail, kMergeOwn, kMergeEach);
            break;
        case MailEnum::BUY_CREATURE:
            creatureFuel(inMail, kBuyOwn, kBuyEach);
            break;
        case MailEnum::COMBO_CREATURE: {
            // In world 2 a combo is worth 10 to the creature's own branch, or 10 / 3 = 3 to each
            // branch, as the integer division drops the rest.
            const int combo = kComboPerWorld * worldOnScreen();
            creatureFuel(inMail, combo, combo / 3);
            break;
        }
        case MailEnum::UPGRADES_CREATURE:
            // The world on screen decides here, not a creature.
            if (worldOnScreen() > BoardGeometry::FIRST_BRANCH_WORLD) {
                if (inMail.data.is<BranchType>())
                    fuelAdd(inMail.data.as<BranchType>(), kUpgradeOwn);
                else
                    Engine::Log::warning("UPGRADES_CREATURE carries {}, not a branch; no shuttle fuel",
                                         inMail.data.kind());
            } else {
                // Outside the branch worlds the mail's data is not read, since no single branch is
                // favoured.
                fuelAddAll(kUpgradeEach);
            }
            break;
        default:
            break;
    }
}

// Picks between the two amounts: inOwn goes to the creature's branch alone, inEach to all three. A
// mail without a creature adds nothing.
void ShuttleTaskManager::creatureFuel(const Mail& inMail, int inOwn, int inEach) const {
    const CreatureMover* creature = creatureOf(inMail);
    if (!creature) return;
    if (inBranchWorld(*creature))
        fuelAdd(creature->creatureBranch, inOwn);
    else
        fuelAddAll(inEach);
}

void ShuttleTaskManager::checkActivation() const {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    for (const auto* rows : {&data->worldData, &data->worldDataCulture, &data->worldDataWar}) {
        // A list too short to reach the last world is skipped, which keeps the index below in
        // range.
        if (rows->size() <= static_cast<std::size_t>(kLastWorld)) continue;
        for (const CreatureStruct& slot : (*rows)[static_cast<std::size_t>(kLastWorld)].creaturesArray)
            if (slot.level == kTopLevel) {
                if (!data->shuttle.IsActive())
                    if (GameController* gc = GameController::instance) gc->ActivateShuttle();
                // One top-level creature settles the question, so the search ends here even if the
                // programme was already active.
                return;
            }
    }
}

// What inValue means depends on the kind: the balance for coins, a level for merges, 1 for a
// click. For shuttleFuel it is ignored, because the count is taken from the shuttle's fuel.
void ShuttleTaskManager::sendEvent(TaskType inTaskType, float inValue) const {
    ShuttleModel* shuttle = Shuttle();
    if (!shuttle || !shuttle->IsActive()) return;
    if (shuttle->completed()) {
        ShuttlePrepareToLaunch& tank = shuttle->prepareToLaunch;
        // The tank takes merges only, up to and including level 24; a merge at level 25 adds
        // nothing.
        if (inTaskType != TaskType::merge || inValue > static_cast<float>(kLastTankMergeLevel)) return;
        // Leaving early on a full tank means LAUNCH_MAX_FUEL goes out only with the merge that
        // fills it: from 99 to 100 it is sent, at 100 nothing more happens.
        if (tank.fuel >= tank.MaxFuel()) return;
        tank.fuel += 1.0f;
        GM::sendMail(MailEnum::CHANGE_FUEL);
        if (tank.fuel >= tank.MaxFuel()) GM::sendMail(MailEnum::LAUNCH_MAX_FUEL);
        return;
    }
    // No early exit for the other kinds, so one event can advance tasks in several stages at once.
    for (int i = 0; i < static_cast<int>(shuttle->stages.size()); ++i) {
        ShuttleTaskModel* task = shuttle->activeTableTask(i);
        if (!task || task->type != inTaskType) continue;
        if (inTaskType == TaskType::coins) {
            task->currentCount = inValue;  // the balance, not a sum
        } else if (inTaskType == TaskType::shuttleFuel) {
            // The argument is the target of one branch: a stored target of 40 makes TargetCount()
            // 120, and 120 / 3 is 40 again.
            task->currentCount = shuttle->getAllFuel(task->TargetCount() / 3.0f);
            if (task->currentCount >= task->TargetCount()) GM::sendMail(MailEnum::FULL_EVO_POINTS);
            return;  // only the first fuel task counts
        } else {
            task->currentCount += inValue;
        }
    }
}

void ShuttleTaskManager::fuelAdd(BranchType inBranchType, int inValue) const {
    ShuttleModel* shuttle = Shuttle();
    // A negative branch becomes a huge index in this cast, so the single upper bound check rejects
    // it too.
    const auto b = static_cast<std::size_t>(inBranchType);
    if (!shuttle || shuttle->completed() || b >= shuttle->fuel.size()) return;
    shuttle->fuel[b] += static_cast<float>(inValue);
    // Only after the fuel has been added, since the task's count is recomputed from it; the 1.0f
    // plays no part.
    sendEvent(TaskType::shuttleFuel, 1.0f);
    GM::sendMail(MailEnum::CHANGE_EVO_POINTS, inValue);
}

// Goes branch by branch, so the fuel task is recounted after each addition and its count is
// current before the mail goes out.
void ShuttleTaskManager::fuelAddAll(int inValue) const {
    ShuttleModel* shuttle = Shuttle();
    if (!shuttle || shuttle->completed()) return;
    for (const BranchType branch : kBranches) {
        shuttle->fuel[static_cast<std::size_t>(branch)] += static_cast<float>(inValue);
        sendEvent(TaskType::shuttleFuel, 1.0f);
        GM::sendMail(MailEnum::CHANGE_EVO_POINTS, 3 * inValue);
    }
}

// Stages are searched in index order. A fuel task that has reached its target is still returned
// until it is confirmed, so the fuel belongs to it up to that moment.
ShuttleTaskModel* ShuttleTaskManager::getLastTaskWithFuel() const {
    ShuttleModel* shuttle = Shuttle();
    if (!shuttle || !shuttle->IsActive()) return nullptr;
    for (int i = 0; i < static_cast<int>(shuttle->stages.size()); ++i)
        if (ShuttleTaskModel* task = shuttle->activeTableTask(i);
            task && task->type == TaskType::shuttleFuel && !task->isClicked)
            return task;
    return nullptr;
}

float ShuttleTaskManager::getProgressFuelInBranch(BranchType inBranch) const {
    const ShuttleTaskModel* task = getLastTaskWithFuel();
    const ShuttleModel* shuttle = Shuttle();
    const auto b = static_cast<std::size_t>(inBranch);
    if (!task || !shuttle || b >= shuttle->fuel.size() || task->TargetCount() <= 0.0f) return 0.0f;
    // With a stored target of 40, a branch holding 10 gives 10 / 40 = 0.25. The share is not
    // capped: 60 gives 1.5.
    return shuttle->fuel[b] / (task->TargetCount() / 3.0f);
}

void ShuttleTaskManager::clickCurrentTask(int inIndexStage) const {
    ShuttleModel* shuttle = Shuttle();
    if (!shuttle || !shuttle->IsActive() || inIndexStage < 0 ||
        inIndexStage >= static_cast<int>(shuttle->stages.size()))
        return;
    // Looked up before and after the click, because confirming one stage may change which fuel
    // task comes first. The addresses are compared, so confirming an unrelated task keeps the
    // fuel.
    const ShuttleTaskModel* before = getLastTaskWithFuel();
    shuttle->clickStage(inIndexStage);
    const ShuttleTaskModel* after = getLastTaskWithFuel();
    if (before == after) return;
    // The collected fuel belonged to the previous task; left in place, it would count toward the
    // next target.
    shuttle->fuel = {};
    // The mail carries its own copy of the new task, so receivers hold no pointer into the record;
    // without a further fuel task it is empty.
    GM::sendMail(MailEnum::CHANGE_TARGET_TO_FUEL,
                 after ? Vellicor::Observer::MailData(std::make_shared<ShuttleTaskModel>(*after))
                       : Vellicor::Observer::MailData());
}

void ShuttleTaskManager::clearAllStage() const {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    data->shuttle = ShuttleModel{};
    data->shuttle.merge();
    // Switched off last, after the fresh model has been merged.
    data->shuttle.IsActive(false);
}

void ShuttleTaskManager::setPassengerToSeat(BranchType inBranch) const {
    ShuttleModel* shuttle = Shuttle();
    GameController* gc = GameController::instance;
    const auto b = static_cast<std::size_t>(inBranch);
    if (!shuttle || !gc || b >= shuttle->prepareToLaunch.passenger.size()) return;
    CreatureMover* passenger = gc->getCreatureMover(inBranch, kTopLevel, kLastWorld);
    // Without a top-level creature of this branch in the last world the seat stays as it was.
    if (!passenger) return;
    shuttle->prepareToLaunch.passenger[b] = true;
    gc->removeCreature(*passenger);
}

void ShuttleTaskManager::finishFly(const Item& inEgg) const {
    ShuttleModel* shuttle = Shuttle();
    if (!shuttle || !shuttle->completed()) return;
    // Both conditions are undone by the resets below, so a repeated call stops here and the cargo
    // is handed over once per flight.
    if (!shuttle->prepareToLaunch.isCompleted() || !shuttle->flying.isFinished()) return;
    ++shuttle->flyCount;
    shuttle->flying.reset();
    shuttle->prepareToLaunch.reset();
    Vellicor::Managers::GrandManager::InventoryManager().pickUpItem(inEgg);
}
