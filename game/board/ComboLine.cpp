#include "game/board/ComboLine.h"

#include <algorithm>

#include "features/quests/QuestManager.h"
#include "game/board/CreatureMover.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/save/PersistentData.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

void ComboLine::Start() {
    if (!_gameController) _gameController = GameController::instance;
}

void ComboLine::addTap(CreatureMover& inMover) {
    if (isOnCooldown) return;
    comboEvosTapped += TAP_FILL;
    lastMover = inMover.ref<CreatureMover>();
}

int ComboLine::tapsNeeded() const {
    const GameController* gc = _gameController;
    const int upgrade = gc && gc->_dataManager ? gc->_dataManager->upgradesData.upgradeComboLine : 0;
    return std::max(1, comboMaxTaps - upgrade);
}

void ComboLine::FixedUpdate() {
    if (comboEvosTapped <= 0.0f) isOnCooldown = false;
    const auto needed = static_cast<float>(tapsNeeded());
    if (comboEvosTapped >= needed) {
        comboEvosTapped = needed;
        if (!isOnCooldown) rewardFullBar();
        isOnCooldown = true;
    }
    if (comboEvosTapped > 0.0f)
        comboEvosTapped = std::max(0.0f, comboEvosTapped - (isOnCooldown ? DRAIN_ON_COOLDOWN : DRAIN));
}

void ComboLine::rewardFullBar() {
    GameController* gc = _gameController;
    if (!gc || !gc->_dataManager) return;
    Vellicor::Models::PersistentData& data = *gc->_dataManager;
    const float seconds = gc->X2_TIMER_BONUS + 60.0f * static_cast<float>(data.upgradesData.upgradeComboMult);
    std::vector<float>& timers = data.x2Data.eraTimers;
    const int world = std::clamp(gc->currentWorld - 1, 0, GameController::WORLDS - 1);
    if (timers.size() < GameController::WORLDS) timers.resize(GameController::WORLDS, 0.0f);
    // A new full bar restarts the world's x2 time rather than adding to it.
    timers[static_cast<std::size_t>(world)] = seconds;
    data.comboBonus += 1;
    GM::sendMail(MailEnum::COMBO_CREATURE, lastMover);
    QuestManager* quests = QuestManager::instance;
    if (quests && static_cast<int>(quests->GetCurrentQuestData().taskType) == QUEST_COMBO &&
        !data.questData.isQuestComplete) {
        data.questData.combosMade += 1;
        quests->RefreshValues();
    }
}
