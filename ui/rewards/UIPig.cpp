/*
 * Shows the coins earned while away and offers to multiply them. Init and RefreshPig store the
 * amount in coinsEarned, which both multiply buttons later build on, so one of them must run
 * before a press. The video button passes the amount on to the ad reward, while the gem button
 * pays at once. Both leave through Hide, which may open the quest window first.
 */
#include "ui/rewards/UIPig.h"

#include <string>

#include "features/rewards/RewardsManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Text.h"
#include "services/ads/AdManager.h"
#include "ui/boosts/BoostWindows.h"
#include "ui/hud/UIIngame.h"

using Vellicor::Localizator;
using Vellicor::Utils;

void UIPig::Init(float moneyEarned, float timePassed) {
    RefreshPig(moneyEarned, timePassed);
    Show();
}

void UIPig::RefreshPig(float moneyEarned, float timePassed) {
    coinsEarned = moneyEarned;
    GOU::setText(coinsEarnedText, " " + Utils::RoundNumber(moneyEarned));
    GOU::setText(gemPriceText, std::to_string(gemPrice));
    const std::string away = Utils::SecondsToTimeFormatHMSLetters(
        timePassed, [](const std::string& k) { return Localizator::GetLoc(k); });
    GOU::setText(infoText, Localizator::GetLocFormat("pig_info", {away}));
    GOU::setText(x2Text, " x2 ");
    GOU::setText(x3Text, " x3 ");
    coinsEffect();
}

// Sends a pigCoins reward with a value of zero, starting from the coin label when there is one;
// the amount itself is not part of this request.
void UIPig::coinsEffect() {
    Engine::Ref<Engine::GameObject> origin;
    if (Engine::Text* text = coinsEarnedText.get()) origin = text->gameObject().ref();
    if (RewardsManager* rewards = RewardsManager::instance)
        rewards->GetReward(RewardModel{RewardType::pigCoins, 0.0f, 0, BranchType::science, origin}, "", "");
}

void UIPig::OnX2Pressed() {
    Engine::Ref<Engine::GameObject> origin;
    if (Engine::Text* text = coinsEarnedText.get()) origin = text->gameObject().ref();
    AdManager::ShowRewardedVideo(AdMobType::PigX2,
                                 RewardModel{RewardType::pigX2, coinsEarned, 0, BranchType::science, origin});
    // The window closes as soon as the video is requested, without waiting for its outcome.
    Hide();
}

void UIPig::OnX2GemsPressed() {
    // When the gems do not suffice, nothing is spent or added and the window just closes.
    if (BoostWindows::canPay(gemPrice)) {
        PersistentDataManager::Instance()->GemsSpend(gemPrice, "Pig", "pigX2");
        UIIngame* ui = BoostWindows::hud();
        if (ui) ui->RefreshGemsValue();
        // The offline coins were paid once already; two more shares make them three times as much.
        if (GameController* gc = GameController::instance) gc->AddCoinsNoMults(coinsEarned * 2.0f);
        // The label shows the new total, not the sum just added: 100 earned adds 200 and shows
        // 300.
        GOU::setText(coinsEarnedText, Utils::RoundNumber(coinsEarned * 3.0f));
        coinsEffect();
    }
    Hide();
}

void UIPig::Hide() {
    GameController* gc = GameController::instance;
    UIIngame* ui = BoostWindows::hud();
    if (gc && ui && GOU::isActive(ui->questButton) && gc->isGui <= 1 && !gc->isQuestWindowShowedAfterPiggy)
        ui->ShowQuestWindow();
    // Set on the first close that finds a controller, even if the quest window could not open
    // then, so later closes do not open it.
    if (gc) gc->isQuestWindowShowedAfterPiggy = true;
    UIBaseWindow::Hide();
}
