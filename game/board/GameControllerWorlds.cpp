// Switching the world on screen and the branch of worlds 5 and 6.
#include <algorithm>

#include "game/board/ComboLine.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/save/PersistentData.h"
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
