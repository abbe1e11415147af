/*
 * Turns a press on a branch tab into a change of branch on the board.
 */
#include "ui/hud/UIBranchSwitcher.h"

#include "game/board/GameController.h"
#include "platform/ui/Button.h"

const Vellicor::Bean::BeanTable& UIBranchSwitcher::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<UIBranchSwitcher>();
    return table;
}

void UIBranchSwitcher::OnSwitchButton(int buttonId) {
    // The position in the list is the branch id: buttonId 1 blocks tab 1 and frees tabs 0 and 2.
    for (std::size_t i = 0; i < branchButtons.size(); ++i)
        if (Engine::Button* button = branchButtons[i].get())
            button->setInteractable(static_cast<int>(i) != buttonId);
    if (GameController* gc = GameController::instance) gc->SwitchBranch(buttonId);
}
