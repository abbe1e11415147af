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

namespace {

void refreshIncome() {
    if (UIIngame* ui = GameController::hud()) ui->RefreshCoinsPSValue();
}

}  // namespace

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
    // Income is recomputed in every frame in which a timer stands at 0, so it also follows changes that
    // do not recompute it themselves (a full combo bar starting a world's timer); once a frame is enough.
    bool recompute = false;
    if (!data->vip) {
        data->boostX2Cooldown -= dt;
        if (data->boostX2Cooldown <= 0.0f) {
            data->boostX2Cooldown = 0.0f;
            recompute = true;
        }
    }
    if (UIIngame* ui = GameController::hud())
        if (UIWorldSelector* selector = ui->uiWorldSelector.get()) selector->RefreshX2Icons();
    for (float& timer : data->x2Data.eraTimers) {
        if (timer > 0.0f) timer -= dt;
        if (timer <= 0.0f) {
            timer = 0.0f;
            recompute = true;
        }
    }
    if (recompute) refreshIncome();
}
