/*
 * Draws one shop row and sells its creature for coins, gems or a rewarded video. RefreshWidget
 * first decides whether the level is on offer, hides the row if not, and otherwise has
 * refreshLooks fill it from the persistent record. Each press repeats the checks against the
 * record, since the row may be out of date. Coin and gem purchases take payment and then meet in
 * deliver, which spawns the creature, raises the counters and advances the quest; the video path
 * only hands a reward description to AdManager.
 */
#include "ui/shops/UIBuyEvoWidget.h"

#include <cmath>
#include <string>
#include <vector>

#include "features/quests/QuestManager.h"
#include "features/shuttle/TaskType.h"
#include "game/audio_text/Localizator.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/AdManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoGems.h"
#include "ui/rewards/RewardVideoButtonWidget.h"
#include "ui/shops/UIBuyEvo.h"

using Vellicor::Localizator;
using Vellicor::Utils;
using Vellicor::Managers::GM;
using Vellicor::Models::PersistentData;
using Vellicor::Observer::MailEnum;

namespace {

constexpr Engine::Color kPriceGrey{0.55f, 0.55f, 0.55f, 1.0f};

// A saved per-level array may be short in a damaged record; a missing entry reads as its default.
template <class T>
T at(const std::vector<T>& inValues, int inIndex) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    return inIndex >= 0 && static_cast<std::size_t>(inIndex) < inValues.size()
               ? inValues[static_cast<std::size_t>(inIndex)]
               : T{};
}

template <class T>
void raise(std::vector<T>& inValues, int inIndex) {
    // A missing entry is skipped and the array is not grown, so a purchase beyond its end goes
    // uncounted.
    if (inIndex >= 0 && static_cast<std::size_t>(inIndex) < inValues.size())
        inValues[static_cast<std::size_t>(inIndex)] += 1;
}

}  // namespace

// Both tables are indexed by level, with entry 0 as filler: level 1 starts at 100 coins or costs 1
// gem. They hold 43 entries each, for levels 1 to 42, and must stay equally long. Coin prices are
// only starting points that grow with purchases, while gem prices are fixed.
UIBuyEvoWidget::UIBuyEvoWidget()
    : evoPriceStartArray{0.0f,         100.0f,       200.0f,      325.0f,        1050.0f,      2850.0f,
                         7200.0f,      18700.0f,     47520.0f,    277200.0f,     780000.0f,    1860000.0f,
                         4536000.0f,   1.7202e7f,    5.676e7f,    1.5651e8f,     4.08e8f,      9.66e8f,
                         2.3436e9f,    8.6769e9f,    2.8122e10f,  8.415e10f,     2.2638e11f,   5.8392e11f,
                         1.404e12f,    5.1513e12f,   1.57392e13f, 4.2165e13f,    1.072032e14f, 2.68026e14f,
                         6.410448e14f, 2.155836e15f, 6.5616e15f,  1.856052e16f,  5.207358e16f, 1.4989518e17f,
                         4.21848e17f,  1.874928e18f, 6.56232e18f, 1.9827702e19f, 5.413968e19f, 1.4015418e20f,
                         3.4804244e20f},
      evoPriceGemArray{0,  1,  1,  2,  2,  3,  3,  4,  5,  6,  7,  8,   9,  10, 10,
                       12, 12, 14, 14, 16, 16, 18, 18, 20, 20, 24, 24,  28, 28, 32,
                       32, 38, 38, 44, 44, 50, 50, 58, 58, 66, 66, 100, 200} {}

void UIBuyEvoWidget::Start() {
    _gameController = GameController::instance;
}

int UIBuyEvoWidget::world() const {
    return Utils::getIndexEvoWorldOfCreature(evoLevel);
}

bool UIBuyEvoWidget::isOffered(const PersistentData& inData) const {
    const int known = static_cast<int>(inData.creaturesInvent.size());
    // Coin levels trail the player's best: with evoMaxLevel 10, cut is given 8 with the bounds 2
    // and known, so level 8 is the newest on sale if the record knows that many.
    if (evoLevel <= LAST_COIN_LEVEL)
        return evoLevel >= 1 && evoLevel <= known && evoLevel <= Utils::cut(inData.evoMaxLevel - 2, 2, known);
    // Later levels need the shuttle finished and evoMaxLevel of at least 42. The test against
    // LEVELS also keeps evoLevel inside the price tables, which are read without a check once a
    // row is offered.
    return evoLevel < LEVELS && inData.shuttle.completedAll() && inData.evoMaxLevel > 41;
}

bool UIBuyEvoWidget::isVideoLevel(const PersistentData& inData) const {
    const int known = static_cast<int>(inData.creaturesInvent.size());
    // At most one level matches at a time, one below the newest coin level in the usual case:
    // evoMaxLevel 10 gives 7 here and 8 in isOffered.
    return evoLevel == Utils::cut(inData.evoMaxLevel - 3, 1, known);
}

// Only coin purchases of this level make it dearer. With a start of 100, a growth of 1.5 and 2
// purchases, the price is 100 x 2.25 = 225; three steps of the price upgrade, at 5% each, bring it
// to 191.25. Rounding down comes before the discount, so the result may have a fraction.
float UIBuyEvoWidget::coinPrice(const PersistentData& inData) const {
    if (evoLevel < 1 || evoLevel >= LEVELS) return 0.0f;
    const GameController* gc = _gameController ? _gameController : GameController::instance;
    const auto w = static_cast<std::size_t>(world());
    // Without the scene's multiplier the price does not grow: a missing value must not make levels free.
    const float growth = gc && w < gc->BUY_EVO_MULTIPLIER.size() ? gc->BUY_EVO_MULTIPLIER[w] : 1.0f;
    const float bought = static_cast<float>(at(inData.creaturesPurchasedCoins, evoLevel));
    const float start = evoPriceStartArray[static_cast<std::size_t>(evoLevel)];
    const float price = std::floor(start * std::pow(growth, bought));
    return price * (1.0f - static_cast<float>(inData.labUpgradeLowerPrice) / 20.0f);
}

// Multiplies the level's base income by three separate bonuses. Active gold DNA counts in percent:
// 5 pieces at 10 plus an upgrade of 2 make 60, a factor of 1.6. Two epic skins with a world
// multiplier of 3 give a further factor of 6, and ascended skins work the same way. A count of
// zero skips its factor, which would otherwise wipe out the income.
float UIBuyEvoWidget::income(const PersistentData& inData, int inSkins, BranchType inBranch) const {
    const GameController* gc = _gameController;
    const auto level = static_cast<std::size_t>(evoLevel);
    // evosIncome starts with level 1 at index 0, unlike the price tables, so a level equal to its
    // size is still valid. A negative level becomes huge in the cast and is caught by the upper
    // test.
    if (!gc || level < 1 || level > gc->evosIncome.size()) return 0.0f;
    const auto w = static_cast<std::size_t>(world());
    const int gold = inData.goldDNAActive * (gc->GOLD_DNA_MULTIPLIER + inData.upgradesData.upgradeDNABonus);
    float i = gc->evosIncome[level - 1] * (1.0f + static_cast<float>(gold) / 100.0f);
    if (inSkins > 0 && w < gc->epicMultiplier.size())
        i *= static_cast<float>(inSkins * gc->epicMultiplier[w]);
    const int ascended = inData.skins.getCountCollectedInWorld(world(), inBranch);
    if (ascended > 0 && w < gc->ascendMultiplier.size())
        i *= static_cast<float>(ascended * gc->ascendMultiplier[w]);
    return i;
}

void UIBuyEvoWidget::RefreshWidget() {
    // The shop refreshes a row right after creating it, perhaps before Start has run, and income
    // gives 0 without the controller.
    if (!_gameController) _gameController = GameController::instance;
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const bool offered = isOffered(*data);
    // The row is switched on again here too, so one hidden earlier returns as soon as its level is
    // offered.
    gameObject().SetActive(offered);
    if (!offered) return;
    if (evoLevel > LAST_COIN_LEVEL) {
        // The last two levels come only from the shuttle's cargo and are sold for gems once it is done.
        if (Engine::Button* buy = buyButton.get()) buy->gameObject().SetActive(false);
        // Marking the level as unlocked also lights its new badge, until the shop closes and the
        // two unlock lists are made equal.
        if (static_cast<std::size_t>(evoLevel) < data->creaturesUnlocked.size())
            data->creaturesUnlocked[static_cast<std::size_t>(evoLevel)] = true;
    }
    refreshLooks(*data);
}

void UIBuyEvoWidget::refreshLooks(PersistentData& inData) {
    if (RewardVideoButtonWidget* video = watchAdButton.get())
        video->gameObject().SetActive(isVideoLevel(inData));
    GOU::setText(purchasedText, Localizator::GetLoc("shop_purschase"));
    const BranchType branch = inData.currentBranch;
    const int skins = inData.skins.getItemCount(evoLevel, branch);
    const bool epic = skins > 0;
    GOU::setActive(imgBackEpic, epic);
    if (Engine::Image* img = evoImg.get()) img->setSprite(Utils::GetCreatureImage(evoLevel, epic, branch));
    GOU::setText(evoNameText, Utils::GetCreatureName(evoLevel, epic, branch));
    GOU::setText(coinsPSText, Utils::RoundNumber(income(inData, skins, branch)));
    GOU::setText(secondsText, std::string("/").append(Localizator::GetLoc("sys_sec")));
    GOU::setText(evoPurchasedVal, std::to_string(at(inData.creaturesPurchased, evoLevel)));

    // Kept in the member for display only; OnBuyPressed works it out again before charging.
    evoPrice = coinPrice(inData);
    const bool affordable = evoPrice <= inData.Coins();
    if (Engine::Button* buy = buyButton.get()) buy->setInteractable(affordable);
    if (Engine::Text* price = evoPriceVal.get())
        price->setColor(affordable ? Engine::Color::white() : kPriceGrey);

    GOU::setText(evoPriceVal, Utils::RoundNumber(evoPrice));
    GOU::setText(evoPriceGemVal, std::to_string(evoPriceGemArray[static_cast<std::size_t>(evoLevel)]));
    GOU::setText(icoNewText, Localizator::GetLoc("sys_new"));
    // The badge shows a difference between the unlock list and the copy taken when the shop last
    // closed.
    GOU::setActive(icoNew,
                   at(inData.creaturesUnlocked, evoLevel) != at(inData.creaturesUnlockedOld, evoLevel));
}

void UIBuyEvoWidget::OnBuyPressed() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    // The price and the lock are taken from the record now, never from what the row showed last: a row
    // refreshed while another branch was shown, or before a purchase elsewhere, could show a stale price.
    if (!isOffered(*data) || evoLevel > LAST_COIN_LEVEL) {
        RefreshWidget();
        return;
    }
    // A refusal ends the press before anything is charged; the gem and video paths check at the
    // same point.
    if (!Utils::CheckPurchaseAvailability(evoLevel)) return;
    evoPrice = coinPrice(*data);
    // The comparison allows an exact match, so the balance can reach zero but not fall below it.
    // The price must be fixed before deliver, which raises the purchase count it depends on.
    if (evoPrice <= data->Coins()) {
        data->Coins(data->Coins() - evoPrice);
        data->taskData.coinsSpent += evoPrice;
        deliver(*data, true);
    }
    RefreshWidget();
}

void UIBuyEvoWidget::OnBuyGemsPressed() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    // Unlike the coin path, this one lets the levels above LAST_COIN_LEVEL through, as gems are
    // how they are sold.
    if (!isOffered(*data)) {
        RefreshWidget();
        return;
    }
    if (!Utils::CheckPurchaseAvailability(evoLevel)) return;
    const int gems = evoPriceGemArray[static_cast<std::size_t>(evoLevel)];
    UIIngame* hud = GameController::hud();
    if (data->GemsTotal() >= gems) {
        data->GemsSpend(gems, "buyEvo", std::to_string(evoLevel));
        // The counter is redrawn straight after the payment, before the creature is spawned.
        if (hud) hud->RefreshGemsValue();
        deliver(*data, false);
    } else if (hud) {
        if (UIMessageNoGems* popup = hud->uiMessageNoGems.get()) popup->Show();
    }
    RefreshWidget();
}

// Call this only after payment: it checks no price and takes nothing. The creature appears in the
// branch now shown on the board. It is null without a board controller, so receivers of the mail
// must allow for that.
void UIBuyEvoWidget::deliver(PersistentData& inData, bool inForCoins) {
    GameController* gc = _gameController ? _gameController : GameController::instance;
    CreatureMover* creature = gc ? gc->SpawnCreatureAtRandomPos(evoLevel, -1, inData.currentBranch) : nullptr;
    raise(inData.creaturesPurchased, evoLevel);
    // Only coin purchases raise the coin price.
    if (inForCoins) raise(inData.creaturesPurchasedCoins, evoLevel);
    GM::sendMail(MailEnum::BUY_CREATURE, creature);
    // Coin and gem purchases both count towards a buyEvos quest, but only while it is the current
    // one and not yet complete.
    if (QuestManager* quests = QuestManager::instance)
        if (quests->GetCurrentQuestData().taskType == TaskType::buyEvos &&
            !inData.questData.isQuestComplete) {
            inData.questData.evosPurchased += 1;
            quests->RefreshValues();
        }
}

void UIBuyEvoWidget::OnWatchAdPressed() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    // The record is asked again because progress moves the video level: a row drawn at evoMaxLevel
    // 10 may no longer be the one at 11.
    if (!isOffered(*data) || !isVideoLevel(*data)) {
        RefreshWidget();
        return;
    }
    if (!Utils::CheckPurchaseAvailability(evoLevel)) return;
    if (UIIngame* hud = GameController::hud()) {
        if (UIBuyEvo* shop = hud->uiBuyEvo.get()) shop->Hide();
        GOU::setActive(hud->uiCreatureOfferButton, false);
    }
    // Nothing is granted or counted here; the reward carries the level so that the creature can be
    // given after the video.
    RewardModel reward;
    reward.type = RewardType::creature;
    reward.level = evoLevel;
    AdManager::ShowRewardedVideo(AdMobType::Creatures, reward);
}
