/*
 * Draws one upgrade row and carries out its purchase. The redraw and both purchase paths go
 * through quote(), which works out price, completeness and lock from the saved record. A purchase
 * checks the quote, takes the coins or gems, then calls ApplyUpgrade(), which raises the counter,
 * informs the game and redraws the row; refreshWindow() redraws the rest last. The upgradePrice
 * field carries state from one redraw to the next, because quote() falls back on it once there is
 * no next level.
 */
#include "ui/upgrades/UIBuyUpgradeWidget.h"

#include <cmath>
#include <string>

#include "features/quests/QuestManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/TypeName.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoGems.h"
#include "ui/popups/UIMessageUpgradeInfo.h"
#include "ui/upgrades/UIUpgrade.h"

using Vellicor::Localizator;
using Vellicor::Utils;
using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace {

// A row without an argument function passes an empty string, so texts with and without a value
// share one call and an unset function is not invoked.
std::string formatted(std::string_view inKey, const UpgradeRow::Value& inArg, const UpgradeRow::Data& inData,
                      const GameController& inBoard) {
    return Localizator::GetLocFormat(inKey, {inArg ? inArg(inData, inBoard) : std::string()});
}

}  // namespace

int UIBuyUpgradeWidget::levelCount() const {
    return geometric() ? static_cast<int>(upgradesNum) : static_cast<int>(price.size());
}

// Values set in the scene win over the built-in table. The price list is filled first because a
// geometric row may take its first price from it; later calls find both set and change nothing.
void UIBuyUpgradeWidget::prepare() {
    if (price.empty()) price = row_.prices;
    if (geometric() && priceStart <= 0.0f && !price.empty()) priceStart = price.front();
}

UIBuyUpgradeWidget::Quote UIBuyUpgradeWidget::quote(const Data& inData) {
    prepare();
    Quote q;
    const int level = row_.level(inData);
    q.price = upgradePrice;  // a complete row keeps its last price
    if (geometric()) {
        // With 10 levels, level 9 can still buy the tenth and level 10 is complete.
        q.complete = upgradesNum <= static_cast<float>(level);
        const float m = upgradePriceMultiplier > 0.0f ? upgradePriceMultiplier : kDefaultMultiplier;
        // With a first price of 100 and the default multiplier, level 0 costs 100, level 1 costs
        // 167 (166.6 rounded up) and level 2 costs 278.
        if (!q.complete) q.price = std::ceil(priceStart * std::pow(m, static_cast<float>(level)));
    } else {
        // price[level] buys level + 1, so the list's length is the top level. A negative level
        // counts as complete, which also keeps the index below in range.
        q.complete = level < 0 || level >= static_cast<int>(price.size());
        if (!q.complete) q.price = price[static_cast<std::size_t>(level)];
    }
    // Every world row has its 20 slots: capacity is complete there, whatever its counter says.
    if (row_.extra == UpgradeRow::Extra::capacity && inData.maxCreaturesNum >= GameController::SLOTS)
        q.complete = true;
    q.locked = row_.locked && row_.locked(inData);
    // The discount is a percentage: 4 levels with a step of 2 make 8, so a coin price of 250 is
    // charged as 230.
    const float discount =
        static_cast<float>(inData.upgradesData.upgradeCost) * inData.upgradesData.upgradeCostStep;
    q.shown = isEpic ? q.price : q.price * (1.0f - discount / 100.0f);
    return q;
}

void UIBuyUpgradeWidget::RefreshWidget() {
    const auto data = PersistentDataManager::Instance();
    const GameController* board = GameController::instance;
    if (!data || !board) return;
    // The quote comes before levelCount() below, because it is what fills an empty price table.
    const Quote q = quote(*data);
    // Kept for the redraw after the last level, when quote() has no further price to compute.
    upgradePrice = q.price;
    upgradeComplete = q.complete;
    const int level = row_.level(*data);
    showTexts(*data, level);
    if (Engine::Image* progress = progressImage.get()) {
        const int count = levelCount();
        // A row at level 3 of 10 fills 0.3 of the bar; a row with no levels shows it full instead
        // of dividing by zero.
        progress->setFillAmount(count > 0 ? static_cast<float>(level) / static_cast<float>(count) : 1.0f);
    }
    // A row without a lock function leaves its locker frame as the scene set it.
    if (row_.locked) GOU::setActive(lockerFrame, q.locked);
    if (row_.extra == UpgradeRow::Extra::coinsPSOnRefresh)
        if (UIIngame* hud = GameController::hud()) hud->RefreshCoinsPSValue();

    // The base part: price, button and the complete mark. Epic rows are paid in gems, so the gem balance
    // decides whether their button can be pressed.
    GOU::setText(upgradePriceText, Utils::RoundNumber(q.shown));
    const float balance = isEpic ? static_cast<float>(data->GemsTotal()) : data->Coins();
    if (Engine::Button* button = buyButton.get()) {
        button->setInteractable(q.shown <= balance && !q.locked);
        button->gameObject().SetActive(!upgradeComplete);
    }
    GOU::setActive(upgradeCompleteImage, upgradeComplete);
}

// Uses the board unchecked, so the caller must have made sure that it exists, as RefreshWidget()
// does.
void UIBuyUpgradeWidget::showTexts(const Data& inData, int inLevel) {
    const GameController& board = *GameController::instance;
    GOU::setText(nameText, Localizator::GetLoc(row_.nameKey));
    // Appended rather than "x" + text: GCC 12 warns falsely about the insert at the front.
    std::string quantity(1, 'x');
    quantity += std::to_string(inLevel);
    GOU::setText(quantityText, quantity);
    GOU::setText(infoText, formatted(row_.descKey, row_.descArg, inData, board));
    std::string effect;
    // Without an effect key the value goes into the plain percent form, so such an entry must have
    // an effectValue function.
    if (!(row_.emptyEffectAtZero && inLevel <= 0))
        effect = row_.effectKey.empty() ? Localizator::Format("+ {0}%", {row_.effectValue(inData, board)})
                                        : formatted(row_.effectKey, row_.effectValue, inData, board);
    GOU::setText(effectText, effect);
}

// Takes no payment and checks neither lock nor completeness; the purchase methods do that before
// calling it.
void UIBuyUpgradeWidget::ApplyUpgrade() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    // Raised before anything else, so that the income refresh, the mail and the redraw all meet
    // the new level.
    row_.raise(*data);
    if (row_.extra == UpgradeRow::Extra::coinsPSOnApply)
        if (UIIngame* hud = GameController::hud()) hud->RefreshCoinsPSValue();
    GM::sendMail(MailEnum::UPGRADES_CREATURE, data->currentBranch);
    if (isEpic) ++data->questData.upgradesEpicPurchased;
    // An epic purchase counts in both quest counters, a coin purchase in this one alone.
    ++data->questData.upgradesPurchased;
    if (QuestManager* quests = QuestManager::instance) quests->RefreshValues();
    RefreshWidget();
}

void UIBuyUpgradeWidget::OnBuy() {
    if (isEpic)
        OnBuyGemsPressed();
    else
        OnBuyPressed();
}

// Both purchases quote the record afresh: a price drawn while the row's tab was hidden may be stale.
void UIBuyUpgradeWidget::OnBuyPressed() {
    // Stops before any payment: past this point the gem price of an epic row would be charged in
    // coins.
    if (isEpic) {
        Engine::Log::error("{}: a coin purchase on a gem row; bind its button to OnBuy or OnBuyGemsPressed",
                           Vellicor::typeName(typeid(*this)));
        return;
    }
    const auto data = PersistentDataManager::Instance();
    GameController* board = GameController::instance;
    if (!data || !board) return;
    const Quote q = quote(*data);
    // A balance equal to the price is enough, matching the test that enables the button.
    if (q.complete || q.locked || data->Coins() < q.shown) return;
    // Paid before ApplyUpgrade(), whose redraw compares the next price with the coins that are
    // left.
    board->AddCoins(-q.shown);
    ApplyUpgrade();
    refreshWindow();
}

void UIBuyUpgradeWidget::OnBuyGemsPressed() {
    if (!isEpic) {
        Engine::Log::error("{}: a gem purchase on a coin row; bind its button to OnBuy or OnBuyPressed",
                           Vellicor::typeName(typeid(*this)));
        return;
    }
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    const Quote q = quote(*data);
    // Tested before the balance, so the no-gems popup opens just for a level that could otherwise
    // be bought.
    if (q.complete || q.locked) return;
    UIIngame* hud = GameController::hud();
    if (q.price > static_cast<float>(data->GemsTotal())) {
        if (hud)
            if (UIMessageNoGems* noGems = hud->uiMessageNoGems.get()) noGems->Show();
        return;
    }
    // Geometric prices are rounded up and the built-in ones are whole numbers, so the cast to int
    // drops no fraction from them.
    data->GemsSpend(static_cast<int>(q.price), kGemKind, "");
    if (hud) hud->RefreshGemsValue();
    ApplyUpgrade();
    refreshWindow();
}

void UIBuyUpgradeWidget::ShowInfo() {
    if (row_.infoCaptionKey.empty()) return;
    if (UIIngame* hud = GameController::hud())
        if (UIMessageUpgradeInfo* popup = hud->uiMessageUpgradeInfo.get())
            popup->Init(Localizator::GetLoc(row_.infoCaptionKey), Localizator::GetLoc(row_.infoTextKey));
}

// A closed window is skipped, since UIUpgrade redraws its rows when it is enabled again.
void UIBuyUpgradeWidget::refreshWindow() {
    if (UIIngame* hud = GameController::hud())
        if (UIUpgrade* window = hud->uiUpgrade.get(); window && window->IsActive()) window->RefreshWidgets();
}
