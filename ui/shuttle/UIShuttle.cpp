/*
 * Runs a window through the shuttle's phases, read from the shuttle model: building stages,
 * preparing fuel and crew, then flying and landing. RefreshWidgets is the hub, called after most
 * presses to show the panels of the current phase, while Update renews the flight figures each
 * frame. The fields keep what passes between calls: the prices last computed, which are the prices
 * charged, the flag of a running warp, the capsule's home position and the egg. The egg is drawn
 * in OnCompleteExpeditionPressed and handed over in OnTakeCargoPressed, so those two must run in
 * that order.
 */
#include "ui/shuttle/UIShuttle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "features/rewards/RewardModel.h"
#include "features/shuttle/ShuttleTaskManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ads/AdManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoGems.h"
#include "ui/shuttle/ShuttleStageWidget.h"
#include "ui/shuttle/UICrewWidget.h"

using Vellicor::Localizator;

namespace {

constexpr float kLaunchSeconds = 3.0f;
constexpr float kWarpMoveSeconds = 1.0f;
constexpr float kLandingSeconds = 2.0f;
// The free and the gem warp skip 8 hours each, the video warp 2 hours.
constexpr int kFreeWarpSeconds = 28800;
constexpr int kGemsWarpSeconds = 28800;
constexpr float kVideoWarpSeconds = 7200.0f;
constexpr int kInstantPricePerStage = 100;  // gems for a whole stage's fuel, times the stage's number
constexpr const char* kLaunchState = "ShuttleStages_Launch";

ShuttleTaskManager& tasks() {
    return Vellicor::Managers::GrandManager::ShuttleTaskManager();
}

// The platform's plain decimal form: no trailing zeros.
std::string decimal(float inValue) {
    // std::to_string writes six decimals, so there is a point before the trailing zeros and a
    // whole 100 keeps its own: 12.500000 becomes 12.5, and 100.000000 becomes "100." and then 100.
    std::string text = std::to_string(inValue);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string percent(float inShare) {
    // The cast cuts the fraction off, so a share of 0.999 reads 99% and not 100%.
    return std::to_string(static_cast<int>(100.0f * inShare)) + "%";
}

Engine::Transform* transformOf(const Engine::Ref<Engine::RectTransform>& inRect) {
    Engine::RectTransform* rect = inRect.get();
    return rect ? &rect->transform() : nullptr;
}

// The part `inPart / inWhole` of a price, rounded up. Counted from the parts, not from a progress
// fraction, so that a whole share is not a gem dearer through a float's rounding.
int share(float inPart, float inWhole, int inPrice) {
    // The whole must not be zero; both callers check that first. The clamp keeps the price between
    // nothing and the full price.
    const double part = std::clamp(static_cast<double>(inPart) / static_cast<double>(inWhole), 0.0, 1.0);
    // One third of 100 gems is 33.33 and costs 34. The small subtraction stops a product that lies
    // a hair above a whole number from costing one gem more.
    return static_cast<int>(std::ceil(part * static_cast<double>(inPrice) - 1e-9));
}

void setFill(const Engine::Ref<Engine::Image>& inImage, float inValue) {
    if (Engine::Image* image = inImage.get()) image->setFillAmount(inValue);
}

// The stage whose fuel task is being filled; without one, the last stage under construction, else 0.
// The figures, the price and the label all follow the task being filled, so they cannot disagree
// when a later stage has been opened early.
int stageUnderConstruction(ShuttleModel& inShuttle, const ShuttleTaskModel* inFilled) {
    int last = 0;
    for (int i = 0; i < static_cast<int>(inShuttle.stages.size()); ++i) {
        // The task is matched by address, so inFilled must point into this model; a copy with
        // equal values would not be found.
        if (inFilled && inShuttle.activeTableTask(i) == inFilled) return i;
        if (inShuttle.stages[static_cast<std::size_t>(i)].substageType == ShuttleSubstageEnum::construction)
            last = i;
    }
    return last;
}

}  // namespace

void UIShuttle::OnEnable() {
    // The contents are filled before the base class handles the enabling.
    RefreshWidgets();
    UIBaseWindow::OnEnable();
}

void UIShuttle::Start() {
    if (Engine::Transform* capsule = transformOf(capsuleIcon)) {
        // The home position is noted before a landing moves the capsule; OnTakeCargoPressed puts
        // it back there.
        const Engine::Vector3 p = capsule->localPosition();
        capsulePosition = {p.x, p.y};
    }
    started = true;
}

void UIShuttle::RefreshWindow() {
    // A closed window can skip the refresh because OnEnable does one when it opens.
    if (IsActive()) RefreshWidgets();
}

void UIShuttle::RefreshWidgets() {
    ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    // This check also covers refreshStages, refreshPreparation and refreshFlight, which use the
    // shuttle without testing it.
    if (!shuttle) return;
    // Brings back the button that OnLaunchPressed hides; the construction panel is restored the
    // same way further down.
    GOU::setActive(closeButton, true);
    refreshStages();
    const int s = stageUnderConstruction(*shuttle, tasks().getLastTaskWithFuel());
    const bool built = shuttle->completed();
    GOU::setText(stageInfoText, Localizator::GetLoc("shuttle_construction_info"));
    GOU::setActive(progressFrame, !built);
    GOU::setActive(blueprintFrame, !built);
    GOU::setActive(completedFrame, built);
    const bool noFuelTask = tasks().getLastTaskWithFuel() == nullptr;
    // Without a fuel task the three bars drop to zero, unlike the figures in refreshConstruction,
    // which keep their last values.
    setFill(progressWar, noFuelTask ? 0.0f : tasks().getProgressFuelInBranch(BranchType::war));
    setFill(progressSciense, noFuelTask ? 0.0f : tasks().getProgressFuelInBranch(BranchType::science));
    setFill(progressCulture, noFuelTask ? 0.0f : tasks().getProgressFuelInBranch(BranchType::culture));
    const bool ready = shuttle->prepareToLaunch.isCompleted();
    // Has to be set before refreshPreparation, which reads this button's state to choose its
    // label.
    if (Engine::Button* launch = launchButton.get()) launch->setInteractable(ready);
    if (Engine::Text* caption = launchButtonText.get())
        caption->setColor(ready ? colorActive : colorInactive);
    GOU::setActive(constructionPanel, true);
    if (built)
        refreshPreparation();
    else
        refreshConstruction(s);
    // Runs in every phase, because it also hides the space panels when there is no flight.
    refreshFlight();
}

void UIShuttle::refreshStages() {
    ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    for (const auto& ref : stageWidgets) {
        ShuttleStageWidget* widget = ref.get();
        if (!widget) continue;
        const ShuttleStageData* cursor = shuttle->getActiveTask(widget->stageId);
        // Picture j belongs to substage value j + 1: value 1 shows the first picture, and 0, also
        // used when the stage has no active task, shows none.
        const int substage = cursor ? static_cast<int>(cursor->substageType) : 0;
        for (std::size_t j = 0; j < widget->stageLevels.size(); ++j)
            GOU::setActive(widget->stageLevels[j], substage == static_cast<int>(j) + 1);
    }
}

void UIShuttle::refreshConstruction(int stage) {
    // The figures belong to the fuel task being filled; without one they stay as they are.
    const ShuttleTaskModel* task = tasks().getLastTaskWithFuel();
    const ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    // A target of zero is turned away here because it divides the progress and the price below.
    if (!task || !shuttle || task->TargetCount() <= 0.0f) return;
    const float b = task->currentCount;
    const float c = task->TargetCount();
    setFill(buttonFinishProgress, b / c);
    // The target is split evenly over three branches: 300 shows 100 for each. The target texts and
    // the model's fuel are read at the same index, so both must be at least as long as
    // branchProgressCurrent.
    for (std::size_t i = 0; i < branchProgressCurrent.size(); ++i) {
        GOU::setText(branchProgressCurrent[i], decimal(shuttle->fuel[i]));
        GOU::setText(branchProgressTarget[i], decimal(c / 3.0f));
    }
    // The price covers the missing part only. For stage index 1 the full price is 200, so with 100
    // of 300 filled the remaining two thirds cost 133.33, rounded up to 134.
    // OnFinishInstantPressed charges this stored value.
    _instantBuildCost = share(c - b, c, kInstantPricePerStage * (stage + 1));
    GOU::setText(buttonFinishInstantText, std::to_string(_instantBuildCost));
    const bool full = b >= c;
    GOU::setActive(buttonFinishInstant, !full);
    GOU::setText(buttonFinishText,
                 full ? Localizator::GetLoc("shuttle_finish") + " " + Localizator::GetLoc("shuttle_stage")
                      : percent(b / c));
    const char* status = full ? "shuttle_status_completed" : "shuttle_status_construction";
    GOU::setText(stageStatusText, Localizator::GetLoc("shuttle_status") + " " + Localizator::GetLoc(status));
    GOU::setText(stageLabelText, Localizator::GetLoc("shuttle_stage") + ": " + std::to_string(stage + 1) +
                                     "/" + std::to_string(ShuttleModel::MAX_STAGES));
}

void UIShuttle::refreshPreparation() {
    const ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    for (const auto& ref : crewWidgets)
        if (UICrewWidget* seat = ref.get()) seat->Refresh();
    const ShuttlePrepareToLaunch& tank = shuttle->prepareToLaunch;
    // This local number hides the price function of the same name within the method.
    const float share = tank.normalizedProgress();
    setFill(progressFuel, share);
    GOU::setText(progressFuelText, percent(share));
    GOU::setText(progressFuelValueText, decimal(tank.fuel) + "/" + decimal(tank.MaxFuel()));
    const Engine::Button* launch = launchButton.get();
    // The label follows the button state set earlier in RefreshWidgets, so this method relies on
    // being called from there.
    GOU::setText(stageLabelText,
                 Localizator::GetLoc(launch && launch->interactable() ? "shuttle_status_ready"
                                                                      : "shuttle_status_none"));
    GOU::setText(stageStatusText, Localizator::GetLoc("shuttle_status") + " " +
                                      Localizator::GetLoc("shuttle_status_preparation"));
}

void UIShuttle::refreshFlight() {
    const ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    const ShuttleFlyToMars& flight = shuttle->flying;
    // A landed flight is still a started one, so the space panels stay up after landing and only
    // their contents change.
    const bool flying = flight.isStarted();
    GOU::setActive(spaceBackground, flying);
    GOU::setActive(spacePanel, flying);
    GOU::setActive(prepairingPanel, !flying);
    // Ends the fade that OnLaunchPressed switched on.
    GOU::setActive(shuttleFade, false);
    if (!flying) return;
    const bool landed = flight.isFinished();
    GOU::setActive(fx_StarRain, !landed);
    if (Engine::Transform* icon = transformOf(shuttleIcon)) icon->gameObject().SetActive(!landed);
    if (Engine::Transform* capsule = transformOf(capsuleIcon)) capsule->gameObject().SetActive(landed);
    GOU::setText(flightADBoostInfo,
                 Localizator::GetLocFormat("shuttle_fly_boost", {std::to_string(warpAdHours)}));
    GOU::setActive(flightProgressPanel, !landed);
    GOU::setActive(flightCompletePanel, landed);
    // A refresh takes a landed flight back to the complete panel; OnCompleteExpeditionPressed
    // opens the cargo panel.
    GOU::setActive(takeCargoPanel, false);
    GOU::setText(WarpGemsButtonText, std::to_string(warpGemsCost));
    // The free warp is offered only while no flight has been counted yet.
    GOU::setActive(warpFreeButton, shuttle->flyCount == 0);
    // Called directly so that the bar, the time and the warp price are right at once; it replaces
    // the full price written above with the current one.
    Update();
}

void UIShuttle::Update() {
    const ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    if (!shuttle || !shuttle->flying.isStarted()) return;
    const ShuttleFlyToMars& flight = shuttle->flying;
    const float p = flight.normalizedProgress();
    setFill(flightProgressBar, p);
    // During a warp the tween owns the icon's position; setting it here as well would pull the
    // icon back every frame.
    if (!shuttleTweening) moveIcon(p);
    // The clamp stops the countdown at zero after landing, which also brings the warp price to
    // zero.
    const float left =
        std::clamp(flight.getSecondsToEnd(), 0.0f, static_cast<float>(flight.HowMuchSecondsToFly()));
    GOU::setText(flightProgressEtaText, Vellicor::Utils::SecondsToTimeFormatHMS(left));
    const int length = flight.HowMuchSecondsToFly();
    // warpGemsCost is the price for a whole flight and _warpGemsCost the one charged now: at 100
    // gems with a quarter of the flight left it is 25. A flight without length costs nothing,
    // which also avoids dividing by zero.
    _warpGemsCost = length > 0 ? share(left, static_cast<float>(length), warpGemsCost) : 0;
    GOU::setText(WarpGemsButtonText, std::to_string(_warpGemsCost));
}

float UIShuttle::trackHeight() const {
    const Engine::RectTransform* track = shuttleParent.get();
    return track ? track->rect().height : 0.0f;
}

void UIShuttle::moveIcon(float progress) {
    Engine::Transform* icon = transformOf(shuttleIcon);
    if (!icon) return;
    const float h = trackHeight();
    // The track is centred on 0, so progress runs from minus half its height to plus half: with a
    // height of 400, progress 0.25 gives -100.
    icon->setLocalPosition({0.0f, -h / 2.0f + progress * h, 0.0f});
}

// ---- construction ----

void UIShuttle::OnConstructionClick(int id) {
    ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    const ShuttleStageData* cursor = shuttle ? shuttle->getActiveTask(id) : nullptr;
    if (!cursor) return;
    // Only a filled task is passed on; LevelUp passes its click on without this test.
    if (cursor->task.currentCount >= cursor->task.TargetCount()) tasks().clickCurrentTask(id);
    RefreshWidgets();
}

void UIShuttle::OnFinishStageClick() {
    const ShuttleTaskModel* task = tasks().getLastTaskWithFuel();
    ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    if (task && shuttle && task->currentCount >= task->TargetCount()) {
        // The stage is noted before the first click, so the second goes to the stage after it even
        // if the first click changes what CurrentStage returns.
        const int k = shuttle->CurrentStage();
        tasks().clickCurrentTask(k);
        // The last stage has no successor to open.
        if (k < ShuttleModel::MAX_STAGES - 1) tasks().clickCurrentTask(k + 1);
    }
    RefreshWidgets();
}

void UIShuttle::OnFinishInstantPressed() {
    // Priced and filled by the task being filled, the one the button shows.
    const ShuttleTaskModel* task = tasks().getLastTaskWithFuel();
    // The task is tested first, so nothing is paid when there is none to fill.
    if (!task || !payGems(_instantBuildCost, "Finish")) return;
    // The amount passed is the third of the target that each branch shows as its goal: 100 for a
    // target of 300.
    tasks().fuelAddAll(static_cast<int>(std::floor(task->TargetCount() / 3.0f)));
    RefreshWidgets();
    if (const auto data = PersistentDataManager::Instance()) data->Save(false);
}

// Returns true only once the price has been spent. With too few gems nothing is taken and the
// no-gems message opens; a missing HUD merely skips the display.
bool UIShuttle::payGems(int price, const std::string& detail) {
    const auto data = PersistentDataManager::Instance();
    UIIngame* hud = GameController::hud();
    if (!data) return false;
    if (data->GemsTotal() < price) {
        if (hud)
            if (UIMessageNoGems* noGems = hud->uiMessageNoGems.get()) noGems->Show();
        return false;
    }
    data->GemsSpend(price, "Shuttle", detail);
    if (hud) hud->RefreshGemsValue();
    return true;
}

void UIShuttle::LevelUp(int id) {
    tasks().clickCurrentTask(id);
    RefreshWidgets();
}

void UIShuttle::ResetProgress() {
    tasks().clearAllStage();
    RefreshWidgets();
}

// ---- launch and flight ----

void UIShuttle::OnLaunchPressed() {
    const ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    // The model is left unchanged here; the flight starts in launch() after the wait, and the
    // refresh there restores the panel and close button hidden below.
    if (!shuttle || !shuttle->prepareToLaunch.isCompleted() || shuttle->flying.isStarted()) return;
    GOU::setActive(constructionPanel, false);
    if (Engine::Animator* animator = shuttleStagesAnimator.get()) animator->Play(kLaunchState);
    GOU::setActive(shuttleFade, true);
    GOU::setActive(closeButton, false);
    StartCoroutine(launch());
}

Engine::Routine UIShuttle::launch() {
    co_await Engine::WaitForSeconds{kLaunchSeconds};
    // The shuttle is fetched anew after the wait instead of being held across it.
    if (ShuttleModel* shuttle = ShuttleTaskManager::Shuttle()) shuttle->flying.start();
    RefreshWidgets();
}

void UIShuttle::WarpJump(float warpSeconds) {
    ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    Engine::Transform* icon = transformOf(shuttleIcon);
    // One press, one warp: a press while the last warp's move runs is ignored.
    if (!shuttle || shuttleTweening || !shuttle->flying.isStarted()) return;
    // Set before the move and cleared in the callback; meanwhile Update leaves the icon alone and
    // further warps are turned away.
    shuttleTweening = true;
    const auto length = static_cast<float>(shuttle->flying.HowMuchSecondsToFly());
    // The effect plays when the warp is at least as long as the whole flight, however little of it
    // is left.
    if (warpSeconds >= length)
        if (UIIngame* hud = GameController::hud()) hud->WarpFXActivate();
    const float h = trackHeight();
    const float p = shuttle->flying.normalizedProgress();
    // The icon goes to the progress it will have after the warp, at most to the top. With height
    // 400, progress 0.5 and a warp of a quarter of the flight, y is 100; a full-length warp would
    // give 400 and is capped at 200.
    const float y = std::min(-h / 2.0f + h * (warpSeconds / length + p), h / 2.0f);
    const auto seconds = static_cast<int>(warpSeconds);
    // The callback holds a reference it can test, not a bare pointer, because the window may be
    // gone when the move ends. The flight is boosted only then, not at the press.
    const auto done = [self = ref<UIShuttle>(), seconds] {
        UIShuttle* window = self.get();
        if (!window) return;
        if (ShuttleModel* model = ShuttleTaskManager::Shuttle()) model->flying.boostFly(seconds);
        // Cleared before the refresh, so that the Update inside it can place the icon at the
        // boosted progress.
        window->shuttleTweening = false;
        window->RefreshWidgets();
    };
    // With no icon there is no move to wait for, so the warp is applied at once; otherwise the
    // flag would stay set and block later warps.
    if (!icon) {
        done();
        return;
    }
    Engine::Tweens::DOLocalMoveY(*icon, y, kWarpMoveSeconds).OnComplete(done);
}

void UIShuttle::OnWarpFreePressed() {
    WarpJump(static_cast<float>(kFreeWarpSeconds));
}

void UIShuttle::OnWarpAdPressed() {
    if (shuttleTweening) return;  // its warp would arrive while this one moves, and be lost
    // The warp is not made here: its type and its seconds travel with the video as the reward.
    RewardModel reward;
    reward.type = RewardType::shuttleboost;
    reward.value = kVideoWarpSeconds;
    AdManager::ShowRewardedVideo(AdMobType::none, reward);
}

void UIShuttle::OnWarpGemsPressed() {
    // Paying for a warp that would be ignored would charge for nothing.
    if (shuttleTweening) return;
    // Charges the price Update last computed, and the warp follows only if the payment went
    // through.
    if (!payGems(_warpGemsCost, "Warp")) return;
    WarpJump(static_cast<float>(kGemsWarpSeconds));
}

// ---- landing ----

void UIShuttle::OnCompleteExpeditionPressed() {
    const ShuttleModel* shuttle = ShuttleTaskManager::Shuttle();
    if (!shuttle) return;
    // The capsule glides to the bottom of the track, slowing towards the end.
    if (Engine::Transform* capsule = transformOf(capsuleIcon))
        Engine::Tweens::DOLocalMoveY(*capsule, -trackHeight() / 2.0f, kLandingSeconds)
            .SetEase(Engine::Ease::OutCubic);
    GOU::setActive(takeCargoPanel, true);
    GOU::setActive(flightCompletePanel, false);
    // The first flight always brings a swamp egg.
    eggInShuttle = Item::getRandomEgg(1);
    // Only the level is overwritten; the rest of the drawn egg stays as it is.
    if (shuttle->flyCount == 0) eggInShuttle.evoLevel = 0;
    // The level doubles as the sprite index. A negative one would turn into a huge number and fail
    // the range check, leaving the old picture.
    const auto biome = static_cast<std::size_t>(eggInShuttle.evoLevel);
    if (Engine::Image* egg = eggImage.get(); egg && biome < eggSprites.size())
        egg->setSprite(eggSprites[biome]);
}

void UIShuttle::OnTakeCargoPressed() {
    // Hands over the egg drawn in OnCompleteExpeditionPressed, the same one whose picture was
    // shown.
    tasks().finishFly(eggInShuttle);
    if (Engine::Transform* capsule = transformOf(capsuleIcon)) {
        // The landing move may still be running on a quick press; unless it is stopped first, it
        // would drag the capsule away from its home position again.
        Engine::Tweens::Kill(*capsule);
        capsule->setLocalPosition({capsulePosition.x, capsulePosition.y, 0.0f});
    }
    RefreshWidgets();
    if (UIIngame* hud = GameController::hud()) {
        GOU::setActive(hud->zooButton, true);
        hud->RefreshShuttleEvoPointsProgress(0);
    }
    Hide();
    if (GameController* gc = GameController::instance) gc->SwitchToZoo();
}
