#include "ui/rewards/UIXMasGift.h"

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/hud/UIIngame.h"

namespace {

constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightDelay = 0.75f;

}  // namespace

void UIXMasGift::OnCollectPressed() {
    const auto data = PersistentDataManager::Instance();
    if (data && !data->xMasGift2018Taken) LaunchGem();
    Hide();
}

void UIXMasGift::LaunchGem() {
    UIIngame* ui = GameController::hud();
    Engine::GameObject* fx = ui ? ui->fx_GetGem.get() : nullptr;
    Engine::GameObject* from = gemObject.get();
    Engine::GameObject* to = ui ? ui->gemObject.get() : nullptr;
    if (!fx || !from || !to) return;
    fx->transform().setPosition(from->transform().position());
    fx->SetActive(true);
    // The flight outlives the window, so it runs on the effect, not on this window.
    Engine::Tweens::DOMove(fx->transform(), to->transform().position(), kFlightSeconds)
        .SetDelay(kFlightDelay)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([fxRef = fx->ref()] {
            if (Engine::GameObject* effect = fxRef.get()) effect->SetActive(false);
            const auto record = PersistentDataManager::Instance();
            // The flag is set when the gem lands: a gift cut short is still there next time.
            if (!record || record->xMasGift2018Taken) return;
            record->xMasGift2018Taken = true;
            if (GameController* gc = GameController::instance) gc->AddGems(GIFT_GEMS, "xMasGift", "");
        });
}
