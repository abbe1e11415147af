/*
 * Drives the boosts window: it fills in prices and amounts, counts the vault value up on screen
 * and turns button presses into warps, videos or other windows. RefreshButtonsState redraws what
 * changes rarely, on opening and after most presses, while Update rewrites the x2 countdown every
 * frame. Both gem warps go through warpForGems, which pays before it warps. The save, the HUD and
 * the game controller are looked up at each use and tested for null.
 */
#include "ui/boosts/UIBoosts.h"

#include <string>

#include "features/store/IInAppManager.h"
#include "features/store/InAppManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/tween/Tweens.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/boosts/BoostWindows.h"
#include "ui/boosts/UIX2Window.h"
#include "ui/hud/UIIngame.h"
#include "ui/shops/UIGemVault.h"

using Vellicor::Localizator;
using Vellicor::Utils;

namespace {

constexpr float kVaultCountSeconds = 1.5f;

}  // namespace

const Vellicor::Bean::BeanTable& UIBoosts::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<UIBoosts>().inject(&UIBoosts::inAppManager).base<UIBaseWindow>();
    return table;
}

UIBoosts::UIBoosts() : _product(InAppManager::productDNABank) {}

void UIBoosts::OnEnable() {
    UIBaseWindow::OnEnable();
    RefreshButtonsState();
}

void UIBoosts::RefreshButtonsState() {
    GOU::setText(boostX2InfoText, Localizator::GetLocFormat("ui_boost_desc", {"2"}));
    const auto data = PersistentDataManager::Instance();
    const int vault = data ? data->dnaBankValue : 0;
    // The running count has to end first: a refresh within its 1.5 seconds would otherwise leave
    // two tweens writing boostDNAValueTween. The new count starts from the number last reached, so
    // a vault grown from 120 to 150 counts up from 120.
    Engine::Tweens::Kill(*this);
    Engine::Tweens::ToInt(
        *this, [this] { return boostDNAValueTween; },
        [this](int v) {
            boostDNAValueTween = v;
            RefreshDNAValue();
        },
        vault, kVaultCountSeconds)
        .OnComplete([this] { RefreshDNAValue(); });
    const std::string price =
        inAppManager ? inAppManager->GetProductLocalizedPriceString(_product.productName) : std::string();
    // An empty price, as when no store manager is injected, leaves the text that is already there.
    if (!price.empty()) GOU::setText(boostDNAPriceText, price);
    GOU::setText(boostTimeWarpADtext,
                 Localizator::GetLocFormat("ui_boost_warpAD", {std::to_string(boostTimeWarpADtime)}));
    GOU::setText(warp1HCostText, std::to_string(warp1HCost));
    GOU::setText(warp8HCostText, std::to_string(warp8HCost));
}

// Runs on every tween step. The offer text is twice the counted value, so both numbers climb
// together: +75 beside +150.
void UIBoosts::RefreshDNAValue() {
    GOU::setText(boostDNAValue, "+" + std::to_string(boostDNAValueTween));
    GOU::setText(boostDNAValueOffer, "+" + std::to_string(2 * boostDNAValueTween));
}

void UIBoosts::Update() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const float left = data->boostX2Cooldown;
    // A cooldown of zero invites the player to watch an ad; anything above it shows the time left.
    GOU::setText(boostX2PriceText, left <= 0.0f ? Localizator::GetLoc("ui_boost_watch_ad")
                                                : Localizator::GetLoc("ui_boost_x2active") + ":\n " +
                                                      Utils::SecondsToTimeFormatHMS(left));
}

void UIBoosts::OnX2BoostPressed() {
    if (UIIngame* ui = BoostWindows::hud())
        if (UIX2Window* x2 = ui->uIX2Window.get()) x2->Show();
    Hide();
    RefreshButtonsState();
}

void UIBoosts::OnDNABankPressed() {
    GOU::setActive(boostDNANewIco, false);
    Hide();
    if (UIIngame* ui = BoostWindows::hud())
        if (UIGemVault* vault = ui->uiGemVault.get()) vault->Show();
}

void UIBoosts::OnTimewarpADPressed() {
    AdManager::ShowRewardedVideo(AdMobType::IncomeX2,
                                 RewardModel{RewardType::warpAD, 0.0f, 0, BranchType::science, {}});
    Hide();
    RefreshButtonsState();
    // Counted as soon as the video has been requested; nothing here looks at how the video ends.
    BoostWindows::countBoostUsed();
}

void UIBoosts::OnTimewarp1HPressed() {
    // 3600 seconds is one hour; the eight-hour warp below passes 8 * 3600 = 28800.
    warpForGems(warp1HCost, 3600.0f, "Timewarp1H", "Timewarp_1H");
}

void UIBoosts::OnTimewarp8HPressed() {
    warpForGems(warp8HCost, 28800.0f, "Timewarp8H", "Timewarp_8H");
}

void UIBoosts::warpForGems(int inCost, float inSeconds, const char* inDetail, const char* inBoostType) {
    // Hidden before the price check, so the window closes whether or not the player can pay, and
    // canPay may then open the no-gems popup.
    Hide();
    if (BoostWindows::canPay(inCost)) {
        if (const auto data = PersistentDataManager::Instance()) data->GemsSpend(inCost, "Booster", inDetail);
        // Comes after the spending so that the HUD shows the reduced total.
        if (UIIngame* ui = BoostWindows::hud()) ui->RefreshGemsValue();
        AnalyticsManager::LogEvent("boost_activated", "boost_type", inBoostType);
        WarpTime(inSeconds);
    }
    // A press counts toward the quest also when the player could not pay.
    BoostWindows::countBoostUsed();
}

void UIBoosts::WarpTime(float timeInSeconds) {
    if (GameController* gc = GameController::instance) gc->Timewarp(timeInSeconds);
    // The window's texts are refreshed even when there is no controller to warp the time.
    RefreshButtonsState();
}

// Only this handler and OnDNABankPressed switch the vault badge off in this class; the x2 and warp
// handlers call Hide directly and do not touch it themselves.
void UIBoosts::OnHide() {
    GOU::setActive(boostDNANewIco, false);
    Hide();
}
