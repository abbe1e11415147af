#include "ui/boosts/UIBoostX2.h"

#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/IDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"

const Vellicor::Bean::BeanTable& UIBoostX2::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<UIBoostX2>().inject(&UIBoostX2::dataManager);
    return table;
}

void UIBoostX2::Update() {
    const auto data = dataManager ? dataManager->getData() : nullptr;
    if (!data) return;
    const float dt = Engine::Time::deltaTime();
    if (data->vip) data->boostX2Cooldown = VIP_SECONDS;
    if (Engine::Text* text = timerText.get())
        text->setText(Vellicor::Utils::SecondsToTimeFormatHMS(data->boostX2Cooldown));
    if (Engine::Image* fill = timerImg.get()) fill->setFillAmount(data->boostX2Cooldown / VIP_SECONDS);
    if (!data->vip) {
        data->boostX2Cooldown -= dt;
        if (data->boostX2Cooldown <= 0.0f) data->boostX2Cooldown = 0.0f;
    }
    UIIngame* ui = GameController::hud();
    if (ui)
        if (UIWorldSelector* selector = ui->uiWorldSelector.get()) selector->RefreshX2Icons();
    for (float& timer : data->x2Data.eraTimers) {
        if (timer > 0.0f) timer -= dt;
        if (timer <= 0.0f) timer = 0.0f;
    }
    // Income follows every change that does not sum it again itself (a timer starting or running out, a
    // bought upgrade, a creature removed); the check is cheap, the sum over the board is not.
    if (ui) ui->RefreshCoinsPSValueIfStale();
}
