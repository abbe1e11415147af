/*
 * Announces a newly reached creature level, and on closing pays its gems and starts what that
 * level brings. `SetImage` works out the world, reward and bar values and stores them in
 * `whatLevel`, `evoWorld`, `gemReward` and `valTo`. `CloseWindow` relies on these, so `SetImage`
 * must have run first. Closing goes in a fixed order: tutorial, gems, rate-us question, then
 * shuttle and new world.
 */
#include "ui/popups/UINewEvo.h"

#include <algorithm>
#include <array>
#include <string>

#include "features/rewards/RewardsManager.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/board/Tutorial.h"
#include "game/board/TutorialStep.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldIconWidget.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/popups/UIMessageRateUs.h"
#include "ui/popups/UINewEra.h"

using Vellicor::Utils;

namespace {

constexpr std::array<int, 5> kRateUsLevels{12, 20, 26, 32, 38};

// The epic look needs a skin entry for this level and branch that is both owned (a value above 0)
// and switched to visible.
bool ownsVisibleSkin(const Vellicor::Models::PersistentData& inData, int inLevel) {
    const SkinModel* skin =
        inData.skins.getItem(inLevel, Utils::getCurrentBranch(inLevel, inData.currentBranch));
    return skin && skin->value > 0 && skin->visible;
}

}  // namespace

bool UINewEvo::IsRateUsLevel(int inLevel) {
    return std::find(kRateUsLevels.begin(), kRateUsLevels.end(), inLevel) != kRateUsLevels.end();
}

void UINewEvo::SetImage(int inLevel) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("ui_creature_new");
    GOU::setActive(gemFrame, inLevel > 1);
    whatLevel = inLevel;
    GOU::setActive(newWorldFx, false);

    const auto data = PersistentDataManager::Instance();
    const BranchType branch = data ? data->currentBranch : BranchType::science;
    const bool epic = data && ownsVisibleSkin(*data, inLevel);
    if (Engine::Image* image = evoImage.get())
        image->setSprite(Utils::GetCreatureImage(inLevel, epic, branch));
    GOU::setText(evoNameText, Utils::GetCreatureName(inLevel, epic, branch));

    // Levels count from 1: with L levels per world, level L is still world 0 and level L + 1 is
    // world 1. The lower bound keeps level 0 or less in world 0.
    evoWorld = std::max(0, (inLevel - 1) / LEVELS_PER_WORLD);
    // World 1 pays 2 gems, or 4 to a VIP.
    gemReward = (evoWorld + 1) * (data && data->vip ? 2 : 1);
    GOU::setText(gemRewardText, Utils::Plus(std::to_string(gemReward)));

    // Counts from the level before this one, so the first level of a new world still shows the old
    // world's bar, now complete. Level L + 1 gives w = 0 here while `evoWorld` is already 1.
    const int w = std::clamp(inLevel - 2, 0, 100) / LEVELS_PER_WORLD;
    if (UIWorldIconWidget* icon = iconWorldCurrent.get()) icon->SetWorldImage(w);
    if (UIWorldIconWidget* icon = iconWorldNext.get()) icon->SetWorldImage(w + 1);

    const float perWorld = static_cast<float>(LEVELS_PER_WORLD);
    // The share of the world reached with this level; level L + 1 gives L / L = 1, which
    // `CloseWindow` takes as a new world.
    valTo = inLevel == 1 ? 1.0f / 12.0f : static_cast<float>(inLevel - LEVELS_PER_WORLD * w - 1) / perWorld;
    // One level behind `valTo`, so the bar shows the state before this level. Level 1 starts
    // empty, and level 2 starts at the 1/12 that level 1 ended on.
    float fill = static_cast<float>(inLevel - LEVELS_PER_WORLD * w - 2) / perWorld;
    if (inLevel <= 1) fill = 0.0f;
    if (inLevel == 2) fill = 1.0f / 12.0f;
    if (Engine::Image* bar = progressImage.get()) bar->setFillAmount(std::clamp(fill, 0.0f, 1.0f));

    Show();
    GOU::setActive(shareButton, inLevel > LEVELS_PER_WORLD);
}

void UINewEvo::CloseWindow() {
    GameController* gc = GameController::instance;
    const auto data = PersistentDataManager::Instance();
    // Moves the tutorial on only if it is waiting at this very step, so closing the same level's
    // popup at another step leaves it alone.
    if (whatLevel == TUTORIAL_SHOP_LEVEL && gc && gc->_dataManager &&
        gc->_dataManager->tutorialStep == TutorialStep::beforeClickShop)
        if (Tutorial* tutorial = gc->_tutorial.get()) tutorial->TutorialForward();
    // The gems are paid before anything else opens: the rate-us question closes this popup at once.
    if (RewardsManager* rewards = RewardsManager::instance)
        rewards->GetReward(
            RewardModel{RewardType::gems, static_cast<float>(gemReward), 0, BranchType::science, gemObject},
            "newEvo", std::to_string(whatLevel));
    UIIngame* hud = GameController::hud();
    // Once `isRateUs` is set, these levels close like the others. While the question is due, the
    // return below skips the shuttle and new-world steps for this closing.
    if (IsRateUsLevel(whatLevel) && data && !data->isRateUs) {
        if (hud)
            if (UIMessageRateUs* rateUs = hud->uiMessageRateUs.get()) rateUs->Show();
        Hide();
        return;
    }
    if (whatLevel == SHUTTLE_LEVEL && gc) gc->ActivateShuttle();
    // True on the first level of a world, where `evoWorld` is the world just entered.
    if (valTo >= 1.0f && hud) {
        if (UINewEra* era = hud->uiNewEra.get()) era->ShowEraImage(evoWorld);
        if (evoWorld == 1)
            if (UIWorldSelector* selector = hud->uiWorldSelector.get()) selector->ShowNewWorldIcon(0, true);
    }
    Hide();
}

void UINewEvo::OnShareButtonPressed() {
    if (GameController* gc = GameController::instance) gc->ShowShareWidget();
    // Sharing takes the normal closing path, so the gems are still paid.
    CloseWindow();
}
