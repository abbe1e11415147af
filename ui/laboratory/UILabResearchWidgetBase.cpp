/*
 * Shows one laboratory upgrade's level and price and sells its next level. Both the display and
 * the press handlers start from offer, which refreshes the upgrade and decides whether its next
 * level is complete, locked or open. A handler pays through LabPurchase and then calls
 * ApplyUpgrade, which applies the level, refreshes the research window and saves. No offer is kept
 * between calls, so a click is judged by the current level and not by what the row last displayed.
 */
#include "ui/laboratory/UILabResearchWidgetBase.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "features/laboratory/LabUpgradeBase.h"
#include "features/laboratory/LabUpgradeCheaperResearch.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIButtonInfoWidget.h"
#include "ui/hud/UIIngame.h"
#include "ui/laboratory/LabPurchase.h"
#include "ui/laboratory/UIResearchAlien.h"

using Vellicor::Localizator;
using Vellicor::Utils;

namespace {

// std::to_string writes six decimals, so 0.25 arrives as 0.250000 and is cut back to 0.25. For 10
// the cut stops at the point, which is then dropped, leaving 10 with its own zero intact.
std::string decimal(float inValue) {
    std::string text = std::to_string(inValue);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void UILabResearchWidgetBase::OnEnable() {
    if (UIButtonInfoWidget* info = infoWidget.get()) info->OnInfoHide();
    RefreshWidget();
}

UILabResearchWidgetBase::Offer UILabResearchWidgetBase::offer() const {
    Offer o;
    LabUpgradeBase* u = controlUpgrade.get();
    const auto data = PersistentDataManager::Instance();
    // Without an upgrade or a save record the offer counts as complete, so open is false and
    // nothing can be bought.
    if (!u || !data) {
        o.complete = true;
        return o;
    }
    u->RefreshWidget();
    // The clamp keeps a biome value outside 0 to 2 from indexing wildly; a biome the record lacks
    // has level 0, which locks an unfinished upgrade.
    const auto biome = static_cast<std::size_t>(std::clamp(static_cast<int>(u->biomeType), 0, 2));
    o.biomeLevel = biome < data->biomeLevel.size() ? data->biomeLevel[biome] : 0;
    o.complete = u->currentLevel >= u->maxLevel;
    // With biome level 3, an upgrade at level 2 may rise to 3, but at level 3 it is locked unless
    // that is already its top.
    o.locked = u->currentLevel >= o.biomeLevel && !o.complete;
    const auto level = static_cast<std::size_t>(std::max(u->currentLevel, 0));
    // The current level indexes the price of the next one: level 2 pays entry 2. Both tables must
    // reach that far, as either currency may be used.
    if (!o.complete && level < u->cost.size() && level < u->gemCost.size()) {
        o.dnaPrice = LabUpgradeCheaperResearch::dnaPrice(*data, u->cost[level]);
        o.gemPrice = LabUpgradeCheaperResearch::gemPrice(*data, u->gemCost[level]);
    } else if (!o.complete) {
        o.complete = true;  // a level past a shorter gem table has no price to pay
    }
    return o;
}

void UILabResearchWidgetBase::RefreshWidget() {
    // Must run before the upgrade's fields are read below, because offer brings its current level
    // up to date.
    const Offer o = offer();
    const LabUpgradeBase* u = controlUpgrade.get();
    if (!u) return;
    GOU::setText(nameText, Localizator::GetLoc("lab_upgrade_" + u->upgradeName));
    // An empty translation leaves the label's existing text in place; the lock and info texts
    // below follow the same rule.
    if (const std::string level = Localizator::GetLoc("alien_lvl"); !level.empty())
        GOU::setText(levelText, Localizator::Format(
                                    level, {std::to_string(u->currentLevel), std::to_string(u->maxLevel)}));
    if (Engine::Image* progress = progressImage.get())
        progress->setFillAmount(
            u->maxLevel > 0 ? static_cast<float>(u->currentLevel) / static_cast<float>(u->maxLevel) : 1.0f);
    GOU::setActive(imageComplete, o.complete);
    GOU::setActive(frameUpgrade, !o.complete);
    if (!o.complete) {
        if (Engine::Button* buy = buyButton.get())
            buy->setInteractable(LabPurchase::canPayAlienDNA(o.dnaPrice, false));
        GOU::setText(costText, Utils::RoundNumber(o.dnaPrice));
        GOU::setText(costGemsText, std::to_string(o.gemPrice));
    }
    GOU::setActive(frameLocker, o.locked);
    // The level asked for is one above the biome's: a biome at level 3 gives 4.
    if (const std::string lock = Localizator::GetLoc("lab_upgrade_level_lock"); !lock.empty())
        GOU::setText(frameLockerText, Localizator::Format(lock, {std::to_string(o.biomeLevel + 1)}));
    UIButtonInfoWidget* info = infoWidget.get();
    // The text receives the value per level and the total so far: 0.5 at level 3 gives 0.5 and
    // 1.5.
    if (const std::string text = Localizator::GetLoc("lab_upgrade_" + u->upgradeName + "_info");
        info && !text.empty())
        GOU::setText(
            info->infoFrameText,
            Localizator::Format(text, {decimal(u->upgradeValue),
                                       decimal(u->upgradeValue * static_cast<float>(u->currentLevel))}));
}

void UILabResearchWidgetBase::ApplyUpgrade() {
    // Takes no payment and checks no offer, so the press handlers call it after both have
    // succeeded. Applying comes first so that the refreshed rows and the save include the new
    // level.
    if (LabUpgradeBase* u = controlUpgrade.get()) u->ApplyUpgrade();
    if (UIIngame* hud = GameController::hud())
        if (UIResearchAlien* research = hud->uiAlienResearch.get()) research->RefreshWidgets();
    if (const auto data = PersistentDataManager::Instance()) data->Save(false);
}

void UILabResearchWidgetBase::OnUpgradePressed() {
    const Offer o = offer();
    if (!o.open() || !LabPurchase::payAlienDNA(o.dnaPrice, false)) return;
    ApplyUpgrade();
}

void UILabResearchWidgetBase::OnUpgradeGemsPressed() {
    const Offer o = offer();
    const LabUpgradeBase* u = controlUpgrade.get();
    // The conditions run left to right, so gems are spent only on an open offer with an upgrade
    // present to name in the spending label.
    if (!o.open() || !u || !LabPurchase::payGems(o.gemPrice, "lab_upgrade", u->upgradeName)) return;
    ApplyUpgrade();
}
