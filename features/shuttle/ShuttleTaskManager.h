#pragma once

#include "features/shuttle/ShuttleTaskModel.h"
#include "game/board/BranchType.h"
#include "game/framework/ISubcriber.h"

// Turns ordinary play into shuttle progress. Not a bean: it subscribes itself, before any bean, to the
// mails it counts.
class ShuttleTaskManager : public Vellicor::Observer::ISubcriber {
public:
    ShuttleTaskManager();

    void sendMail(const Vellicor::Observer::Mail& inMail) override;

    // The first unconfirmed fuel task of the programme's stages, or null. The stages' tasks come with
    // the programme itself; until then there is none.
    const ShuttleTaskModel* getLastTaskWithFuel() const { return nullptr; }
    // One branch's fuel as a share of the fuel task's per-branch target.
    float getProgressFuelInBranch(BranchType /*inBranch*/) const { return 0.0f; }
};
