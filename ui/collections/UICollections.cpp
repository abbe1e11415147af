/*
 * Switches between the three tabs of the collections window and picks the one to open on. OnEnable
 * chooses through startTab and passes the result to OnSwitchButton, the same method the tab
 * buttons use, so opening and pressing behave alike. The badges depend on order, because every
 * switch clears them.
 */
#include "ui/collections/UICollections.h"

#include "features/inventory/ItemEnum.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/ui/Button.h"
#include "ui/boosters/UIPanelBoosters.h"
#include "ui/collections/UIInfoCardWidget.h"
#include "ui/collections/UIPanelEvopedia.h"
#include "ui/collections/UIPanelTrophy.h"
#include "ui/hud/UIIngame.h"

void UICollections::OnEnable() {
    OnSwitchButton(startTab());
    if (UIPanelEvopedia* pedia = panelEvopedia.get())
        if (UIInfoCardWidget* card = pedia->cardWidget.get()) card->Hide();
    // Has to follow OnSwitchButton, which turns this badge off. The flag is then used up, so the
    // badge appears for one opening and goes with the next tab press.
    GOU::setActive(icoNewTrophy, showMarkerTrophies);
    showMarkerTrophies = false;
    UIBaseWindow::OnEnable();
}

int UICollections::startTab() const {
    const auto data = PersistentDataManager::Instance();
    const UIPanelBoosters* boosters = panelBoosters.get();
    // Without a save or a packs panel there is nothing to compare, so the packs tab is the
    // default.
    if (!data || !boosters) return TAB_BOOSTERS;
    // A pack opened and not yet taken counts as one in hand: its reveal waits on the packs tab.
    const bool noPacks = data->inventory.getItemCount(ItemEnum::BOOSTER_PACK_COMMON, 0) == 0 &&
                         data->inventory.getItemCount(ItemEnum::BOOSTER_PACK_EPIC, 0) == 0 &&
                         !data->openedBoosterPack.waiting();
    // Only the common pack's price is compared. With no packs and a price of 100, 99 gems open the
    // encyclopaedia and 100 open the packs.
    return noPacks && data->GemsTotal() < boosters->priceCommon ? TAB_EVOPEDIA : TAB_BOOSTERS;
}

void UICollections::OnSwitchButton(int buttonId) {
    // The chosen tab's button is disabled and the others enabled, so the current tab cannot be
    // pressed again.
    for (std::size_t b = 0; b < buttons.size(); ++b)
        if (Engine::Button* button = buttons[b].get())
            button->setInteractable(static_cast<int>(b) != buttonId);
    // A generic lambda, because the three panels are of different types; a panel not set in the
    // scene is skipped.
    auto show = [](auto& panel, bool shown) {
        if (auto* p = panel.get()) p->gameObject().SetActive(shown);
    };
    show(panelBoosters, buttonId == TAB_BOOSTERS);
    show(panelEvopedia, buttonId == TAB_EVOPEDIA);
    show(panelTrophy, buttonId == TAB_TROPHIES);
    // The panel is already active when it is refreshed, and the encyclopaedia goes back to era 0
    // on each visit.
    if (buttonId == TAB_EVOPEDIA)
        if (UIPanelEvopedia* pedia = panelEvopedia.get()) pedia->SwitchEra(0);
    if (buttonId == TAB_TROPHIES)
        if (UIPanelTrophy* trophies = panelTrophy.get()) trophies->RefreshWidgets();
    // The HUD's booster badge goes out on any switch, also when the window opens on another tab.
    if (UIIngame* hud = GameController::hud()) GOU::setActive(hud->icoNewBoosters, false);
    GOU::setActive(icoNewEvopedia, false);
    GOU::setActive(icoNewTrophy, false);
}
