#include "ui/hud/UIIngame.h"

#include <algorithm>

#include "game/audio_text/Localizator.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "ui/boosts/UIBoosts.h"
#include "ui/shops/UIDnaBankPanelWidget.h"

using Vellicor::Utils;
using Vellicor::Observer::MailEnum;

namespace {

void setText(const Engine::Ref<Engine::Text>& inText, std::string inValue) {
    if (Engine::Text* text = inText.get()) text->setText(std::move(inValue));
}

}  // namespace

const Vellicor::Bean::BeanTable& UIIngame::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<UIIngame>()
            .inject(&UIIngame::_data)
            .handle<&UIIngame::RefreshCoinsValueNew>(MailEnum::CHANGE_COINS | MailEnum::AFTER_TICK);
    return table;
}

void UIIngame::Start() {
    _gameController = GameController::instance;
    RefreshCoinsValueNew();
    RefreshGemsValue();
    for (const Object* fx : {&fx_GetGem, &fx_GetGoldDNA, &fx_timewarp, &tutorialTextObject,
                             &uiVideoOfferButton, &uiStarterOffer, &uiVaultReminder, &buyEvoTimer})
        GOU::setActive(*fx, false);
    if (UIDnaBankPanelWidget* bank = dnaBankPanel.get())
        if (const auto data = PersistentDataManager::Instance()) bank->RefreshGems(data->dnaBankValue);
}

void UIIngame::RefreshCoinsValueNew() {
    if (!_gameController) _gameController = GameController::instance;
    if (const auto data = PersistentDataManager::Instance())
        setText(coinsValueText, Utils::RoundNumber(data->Coins()));
}

void UIIngame::RefreshCoinsPSValue() {
    GameController* gc = GameController::instance;
    const auto data = PersistentDataManager::Instance();
    if (!gc || !data) return;
    cpsCurrent = 0.0f;
    const float goldFactor =
        static_cast<float>(data->goldDNAActive) *
        static_cast<float>(gc->GOLD_DNA_MULTIPLIER + data->upgradesData.upgradeDNABonus) / 100.0f;
    const int lastWorld = std::clamp(data->worldUnlocked, 0, GameController::WORLDS - 1);
    const int slots = std::clamp(data->maxCreaturesNum, 0, GameController::SLOTS);
    for (int w = 0; w <= lastWorld; ++w) {
        float world = 0.0f;
        for (int s = 0; s < slots; ++s)
            for (const GameController::CreatureGrid* grid :
                 {&gc->creaturesArray, &gc->creaturesArrayCulture, &gc->creaturesArrayWar})
                if (const CreatureMover* mover = GameController::moverAt(*grid, w, s)) {
                    const float c = mover->CPScurrent();
                    world += c + c * goldFactor;
                }
        const auto& timers = data->x2Data.eraTimers;
        const bool doubled = static_cast<std::size_t>(w) < timers.size() && timers[w] > 0.0f;
        cpsCurrent += doubled ? 2.0f * world : world;
    }
    data->coinsPS = cpsCurrent;
    const float shown = data->boostX2Cooldown > 0.0f ? data->coinsPS * 2.0f : data->coinsPS;
    setText(coinsPSValueText, Utils::RoundNumber(shown) + "/" + Vellicor::Localizator::GetLoc("sys_sec"));
}

void UIIngame::RefreshGemsValue() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const std::string text = Utils::RoundNumber(static_cast<float>(data->GemsTotal()));
    for (const auto* label :
         {&gemsValueText, &gemsColValueText, &gemsValueLabText, &gemsValueLabIncubatorsText})
        setText(*label, text);
    data->gemsMaxValueOwned = std::max(data->gemsMaxValueOwned, data->GemsTotal());
}

void UIIngame::RefreshAlienDNAValue() {
    if (const auto data = PersistentDataManager::Instance())
        setText(alienDNAValueText, Utils::RoundNumber(data->alienDNA));
}

void UIIngame::RefreshShuttleEvoPointsProgress(int /*fuelVal*/) {}

void UIIngame::ShowVaultReminder() {
    if (Engine::Animator* animator = uiVaultReminderAnimator.get()) animator->Rebind();
    GOU::setActive(uiVaultReminder, true);
    GOU::setActive(icoNewBoost, true);
    if (UIBoosts* boosts = uiBoosts.get()) GOU::setActive(boosts->boostDNANewIco, true);
}

void UIIngame::HideVaultReminder() {
    GOU::setActive(uiVaultReminder, false);
}

void UIIngame::WarpFXActivate() {
    GOU::setActive(fx_timewarp, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("fx_timewarp");
    if (isActiveAndEnabled()) StartCoroutine(hideWarpFX());
}

Engine::Routine UIIngame::hideWarpFX() {
    co_await Engine::WaitForSeconds{1.8f};
    GOU::setActive(fx_timewarp, false);
}
