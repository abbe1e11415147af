#include "game/board/Tutorial.h"

#include "game/board/GameController.h"
#include "game/board/TutorialStep.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"

void Tutorial::Start() {
    takeBoard();
    if (_dataManager && _dataManager->tutorialStep == TutorialStep::disable) gameObject().SetActive(false);
}

bool Tutorial::takeBoard() {
    if (!_gameController) _gameController = GameController::instance;
    if (!_dataManager) _dataManager = PersistentDataManager::Instance();
    return _dataManager != nullptr;
}

void Tutorial::SetState() {
    if (!takeBoard()) return;
    switch (_dataManager->tutorialStep) {
        case TutorialStep::init:
            TutorialForward();
            break;
        case TutorialStep::beforeClickShop:
            _dataManager->Save(false);
            break;
        case TutorialStep::finish:
            _dataManager->Save(false);
            TutorialForward();
            break;
        default:
            break;
    }
}

void Tutorial::TutorialForward() {
    if (!takeBoard() || _dataManager->tutorialStep >= TutorialStep::disable) return;
    _dataManager->tutorialStep = static_cast<TutorialStep>(static_cast<int>(_dataManager->tutorialStep) + 1);
    SetState();
}
