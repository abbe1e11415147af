/*
 * Opens and closes windows by switching their object on or off. The bookkeeping sits in OnEnable
 * and OnDisable, so it also runs when the object is switched without Show or Hide.
 */
#include "ui/base/UIBaseWindow.h"

#include "game/audio_text/SoundManager.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/TypeName.h"
#include "platform/core/GameObject.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

const Vellicor::Bean::BeanTable& UIBaseWindow::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<UIBaseWindow>();
    return table;
}

void UIBaseWindow::Show() {
    gameObject().SetActive(true);
}

void UIBaseWindow::Hide() {
    gameObject().SetActive(false);
}

bool UIBaseWindow::IsActive() const {
    return !gameObject().destroyPending() && gameObject().activeSelf();
}

std::string UIBaseWindow::getName() const {
    return Vellicor::typeName(typeid(*this));
}

void UIBaseWindow::OnEnable() {
    BeanComponent::OnEnable();
    // OnDisable takes this one off again, so an override that skips either base method leaves the
    // open-window count wrong.
    if (GameController* gc = GameController::instance) ++gc->isGui;
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("ui_show");
    GM::sendMail(MailEnum::OPEN_WINDOW, this);
}

void UIBaseWindow::OnDisable() {
    BeanComponent::OnDisable();
    if (GameController* gc = GameController::instance) --gc->isGui;
    GM::sendMail(MailEnum::CLOSE_WINDOW, this);
}
