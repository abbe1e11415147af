#include "ui/popups/UINewEvo.h"

#include "game/board/GameController.h"
#include "game/board/Tutorial.h"
#include "game/board/TutorialStep.h"
#include "game/save/PersistentData.h"

void UINewEvo::SetImage(int inLevel) {
    whatLevel = inLevel;
    Show();
}

void UINewEvo::CloseWindow() {
    if (whatLevel == TUTORIAL_SHOP_LEVEL)
        if (GameController* gc = GameController::instance;
            gc && gc->_dataManager && gc->_dataManager->tutorialStep == TutorialStep::beforeClickShop)
            if (Tutorial* tutorial = gc->_tutorial.get()) tutorial->TutorialForward();
    Hide();
}
