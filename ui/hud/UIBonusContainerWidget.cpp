/*
 * Opening and closing give the container and its open button opposite active states; a missing
 * button is skipped.
 */
#include "ui/hud/UIBonusContainerWidget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace {

void showButton(const Engine::Ref<Engine::Button>& inButton, bool inShown) {
    if (Engine::Button* button = inButton.get()) button->gameObject().SetActive(inShown);
}

}  // namespace

void UIBonusContainerWidget::OnOpenClick() {
    gameObject().SetActive(true);
    showButton(openButton, false);
}

void UIBonusContainerWidget::OnCloseClick() {
    gameObject().SetActive(false);
    // The button must sit outside this object, or it would stay hidden along with it.
    showButton(openButton, true);
}
