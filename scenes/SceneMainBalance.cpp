// The game scene's balance values: every value the board leaves to the scene, in one table, each with
// the reason for it.
#include "scenes/SceneMainBalance.h"

#include <string>
#include <utility>
#include <vector>

#include "game/board/BoardGeometry.h"
#include "game/board/ComboLine.h"
#include "game/board/GameController.h"
#include "scenes/SceneBindings.h"
#include "services/ads/AdManager.h"
#include "ui/boosters/UIPanelBoosters.h"
#include "ui/boosts/UIBoosts.h"
#include "ui/boosts/UIMergerSpeedup.h"
#include "ui/boosts/UIX2Window.h"
#include "ui/laboratory/UILaboratory.h"
#include "ui/rewards/UIPig.h"
#include "ui/rewards/UIVideoOffer.h"
#include "ui/shuttle/UIShuttle.h"

namespace Scenes::SceneMainBalance {
namespace {

struct Balance {
    // Per cent of income per active gold DNA: ten gold DNA double the board's income.
    int GOLD_DNA_MULTIPLIER = 10;
    // A drop in about 1 of 50 spawns above level 12: a few per world once the middle worlds are reached.
    float GOLD_DNA_SPAWN_CHANCE = 0.02f;
    // The merger clears the board once per 20 minutes: strong, so it must wait.
    float MERGER_COOLDOWN = 1200.0f;
    // A full combo bar doubles a world for one minute before its upgrades lengthen it.
    float X2_TIMER_BONUS = 60.0f;
    // Five reward videos, then a ten-minute pause: the budget of an ordinary session.
    float REWARD_COOLDOWN = 600.0f;
    int REWARD_VIDEO_MAX = 5;
    // The first video offer a minute after it could appear, so it does not greet the player at once.
    float VIDEO_OFFER_START_COOLDOWN = 60.0f;
    // The egg timer's base interval: a new egg every 10 s before the egg-spawn upgrades.
    float SPAWN_TIME_BASE = 10.0f;
    // Once a minute: little play is lost when the app dies, few writes on the phone's storage.
    float AUTOSAVE_COOLDOWN = 60.0f;
    // One owned skin doubles a creature's income, in every world.
    std::vector<int> epicMultiplier{2, 2, 2, 2, 2, 2, 2};
    // One ascension of a world doubles the income of its creatures again.
    std::vector<int> ascendMultiplier{2, 2, 2, 2, 2, 2, 2};
    // Creature shop price growth per coin purchase: a tenth in the first world, so a new player buys a
    // few cheap creatures before merging pays better; steeper in later worlds, whose incomes grow faster.
    std::vector<float> BUY_EVO_MULTIPLIER{1.1f, 1.16f, 1.17f, 1.18f, 1.19f, 1.20f, 1.21f};
    // Taps the combo bar needs in the first world before any world switch (5 x world + 10).
    int comboMaxTaps = 10;
};

// Walks the table beside the fields it sets, so that setting the values and checking them is one list.
template <class Controller, class Combo, class Visit>
void eachValue(const Balance& b, Controller& gc, Combo* combo, Visit&& visit) {
    visit("GameController.GOLD_DNA_MULTIPLIER", gc.GOLD_DNA_MULTIPLIER, b.GOLD_DNA_MULTIPLIER);
    visit("GameController.GOLD_DNA_SPAWN_CHANCE", gc.GOLD_DNA_SPAWN_CHANCE, b.GOLD_DNA_SPAWN_CHANCE);
    visit("GameController.MERGER_COOLDOWN", gc.MERGER_COOLDOWN, b.MERGER_COOLDOWN);
    visit("GameController.X2_TIMER_BONUS", gc.X2_TIMER_BONUS, b.X2_TIMER_BONUS);
    visit("GameController.REWARD_COOLDOWN", gc.REWARD_COOLDOWN, b.REWARD_COOLDOWN);
    visit("GameController.REWARD_VIDEO_MAX", gc.REWARD_VIDEO_MAX, b.REWARD_VIDEO_MAX);
    visit("GameController.VIDEO_OFFER_START_COOLDOWN", gc.VIDEO_OFFER_START_COOLDOWN,
          b.VIDEO_OFFER_START_COOLDOWN);
    visit("GameController.SPAWN_TIME_BASE", gc.SPAWN_TIME_BASE, b.SPAWN_TIME_BASE);
    visit("GameController.AUTOSAVE_COOLDOWN", gc.AUTOSAVE_COOLDOWN, b.AUTOSAVE_COOLDOWN);
    visit("GameController.epicMultiplier", gc.epicMultiplier, b.epicMultiplier);
    visit("GameController.ascendMultiplier", gc.ascendMultiplier, b.ascendMultiplier);
    visit("GameController.BUY_EVO_MULTIPLIER", gc.BUY_EVO_MULTIPLIER, b.BUY_EVO_MULTIPLIER);
    if (combo) visit("ComboLine.comboMaxTaps", combo->comboMaxTaps, b.comboMaxTaps);
}

// The booster pack panel's prices in gems: a common pack costs about what a day of play earns in
// gems, an epic pack two and a half times that; ten at once save a tenth.
struct BoosterPrices {
    int priceCommon = 200;
    int priceEpic = 500;
    int priceCommon10 = 1800;
    int priceEpic10 = 4500;
};

// The shuttle window's warps.
struct ShuttleBalance {
    // A whole eight-hour warp costs twice the first stage's instant finish; the price falls with the
    // flight's progress, so a warp near the end stays cheap.
    int warpGemsCost = 200;
    // The video warp takes two hours off, and its label says so.
    int warpAdHours = 2;
};

// The boost windows, priced against the gem bundles: the smallest bundle buys a few hours of boosts.
struct BoostBalance {
    int warp1HCost = 20;      // an hour of income
    int warp8HCost = 120;     // eight hours at a quarter off the hourly price
    int warpADMinutes = 60;   // a video is worth the hour of the cheaper gem warp
    int x2GemCost = 30;       // four hours of double income, a little more than an hour's warp
    int mergerGemPrice = 10;  // the merger's cooldown is cheap to skip: it is a small boost
};

// The reward windows: a video offer pays a handful of gems, as an interstitial's reward does, and
// tripling a night's savings costs as much as skipping the merger's cooldown.
struct RewardBalance {
    int pigGemPrice = 10;
    int videoGemsMin = 3;
    int videoGemsMax = 5;
};

// The laboratory: finishing a whole day's incubation at once costs a little more than an eight-hour
// time warp, and the price falls with the incubation's progress.
struct LabBalance {
    int boostCost = 150;
};

// The ads front.
struct AdBalance {
    // Three rewards a run when no video fills, so a dry ad network does not make every video button
    // useless, but a run cannot live on them.
    int freeRewardsLimit = 3;
    // Half a minute between paid videos, so rewards cannot be chained faster than one watches.
    float adGCD = 30.0f;
};

}  // namespace

void apply(UILaboratory& inLaboratory) {
    inLaboratory.boostCost = LabBalance{}.boostCost;
}

void apply(AdManager& inAds) {
    const AdBalance b;
    inAds.freeRewardsLimit = b.freeRewardsLimit;
    inAds.adGCD = b.adGCD;
}

void applyBoostPrices(UIBoosts& inBoosts, UIX2Window& inX2, UIMergerSpeedup& inMerger) {
    const BoostBalance b;
    inBoosts.warp1HCost = b.warp1HCost;
    inBoosts.warp8HCost = b.warp8HCost;
    inBoosts.boostTimeWarpADtime = b.warpADMinutes;
    inX2.gemCost = b.x2GemCost;
    inMerger.gemPrice = b.mergerGemPrice;
}

void applyRewardValues(UIPig& inPig, UIVideoOffer& inVideoOffer) {
    const RewardBalance b;
    inPig.gemPrice = b.pigGemPrice;
    inVideoOffer.gemsMin = b.videoGemsMin;
    inVideoOffer.gemsMax = b.videoGemsMax;
}

void applyBoosterPrices(UIPanelBoosters& inPanel) {
    const BoosterPrices prices;
    inPanel.priceCommon = prices.priceCommon;
    inPanel.priceEpic = prices.priceEpic;
    inPanel.priceCommon10 = prices.priceCommon10;
    inPanel.priceEpic10 = prices.priceEpic10;
}

void apply(UIShuttle& inShuttle) {
    const ShuttleBalance b;
    inShuttle.warpGemsCost = b.warpGemsCost;
    inShuttle.warpAdHours = b.warpAdHours;
}

void apply(GameController& inController, ComboLine& inCombo) {
    eachValue(Balance{}, inController, &inCombo,
              [](const char* /*name*/, auto& field, const auto& value) { field = value; });
}

void require(SceneBindings& outBindings, const GameController& inController, const ComboLine* inCombo) {
    const Balance b;
    eachValue(b, inController, inCombo,
              [&outBindings](const char* name, const auto& field, const auto& value) {
                  outBindings.require(name, field == value);
              });
    // The board reads its per-world lists by world index.
    for (const auto& [name, size] : {std::pair{"Balance.epicMultiplier", b.epicMultiplier.size()},
                                     std::pair{"Balance.ascendMultiplier", b.ascendMultiplier.size()},
                                     std::pair{"Balance.BUY_EVO_MULTIPLIER", b.BUY_EVO_MULTIPLIER.size()}})
        outBindings.require(std::string(name) + " (one per world)",
                            size == static_cast<std::size_t>(BoardGeometry::WORLDS));
}

int newAlienGemReward() {
    // Five gems: a hatch takes hours in the incubator, more than a creature level of the last world.
    return 5;
}

}  // namespace Scenes::SceneMainBalance
