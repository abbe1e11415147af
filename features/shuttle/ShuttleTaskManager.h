#pragma once

#include "features/shuttle/ShuttleModel.h"
#include "features/shuttle/ShuttleTaskModel.h"
#include "features/shuttle/TaskType.h"
#include "game/board/BranchType.h"
#include "game/framework/ISubcriber.h"

struct Item;

// Turns ordinary play into shuttle progress. Not a bean: it subscribes itself, before any bean, to the
// mails it counts. It keeps nothing: everything lives in the live saved record's shuttle, read afresh on
// every call, so a replaced record is picked up at once.
class ShuttleTaskManager : public Vellicor::Observer::ISubcriber {
public:
    ShuttleTaskManager();

    // The live record's shuttle, or null without a record.
    static ShuttleModel* Shuttle();

    void sendMail(const Vellicor::Observer::Mail& inMail) override;

    // Starts the programme when a level-42 creature is on the board.
    void checkActivation() const;
    // Counts one event toward the stages' tasks, or, once the shuttle is built, the launch tank.
    void sendEvent(TaskType inTaskType, float inValue) const;
    void fuelAdd(BranchType inBranchType, int inValue) const;
    void fuelAddAll(int inValue) const;

    // The first unconfirmed fuel task among the stages' active tasks, or null.
    ShuttleTaskModel* getLastTaskWithFuel() const;
    // One branch's fuel as a share of the fuel task's per-branch target (0 without a fuel task).
    float getProgressFuelInBranch(BranchType inBranch) const;
    // Confirms a stage's active task; a change of fuel task clears the fuel.
    void clickCurrentTask(int inIndexStage) const;
    // Discards the whole programme; it starts again like a new one.
    void clearAllStage() const;
    // Moves the board's level-42 creature of the branch into its seat.
    void setPassengerToSeat(BranchType inBranch) const;
    // Ends a finished flight and puts its cargo into the inventory.
    void finishFly(const Item& inEgg) const;

private:
    void creatureFuel(const Vellicor::Observer::Mail& inMail, int inOwn, int inEach) const;
};
