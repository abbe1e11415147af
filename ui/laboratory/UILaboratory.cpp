/*
 * Shows the incubators, refreshes their countdowns about once a second, and turns presses on the
 * selected one into unlocking, finishing early or hatching. The shared state is
 * currentOpenedIncubator: OnIncubatorPressed stores it, and selected(), the boost price and the
 * press handlers read it. RefreshLaboratory redraws egg counts, entries and storage rows and ends
 * in RefreshIncubatorManageWindow, which is the part that Update repeats. A paid action checks its
 * conditions, then takes the gems, then changes the incubator and redraws, so a refused payment
 * leaves the incubator as it was.
 */
#include "ui/laboratory/UILaboratory.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "features/incubator/IncubatorController.h"
#include "features/incubator/IncubatorManager.h"
#include "features/inventory/ItemEnum.h"
#include "features/laboratory/LabController.h"
#include "features/laboratory/LabStorageEggWidget.h"
#include "features/zoo/ZooManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIIngame.h"
#include "ui/laboratory/LabPurchase.h"
#include "ui/laboratory/UIIncubatorWidget.h"

using Vellicor::Localizator;
using Vellicor::Utils;

namespace {

constexpr int kHatchesPerIncubator = 25;  // incubator 1 asks 25 hatches, incubator 2 asks 50
constexpr int kFirstBiomeRuleIncubator = 3;
constexpr int kLastRuledIncubator = 5;
// Indexed by biome number: unlockRule builds a text key from the entry, and RefreshLaboratory
// takes the length as the number of biomes, so the order has to match BiomeEnum.
constexpr std::array<const char*, 3> kBiomeNames{"SWAMP", "DESERT", "GRASS"};

// An empty reference is skipped, so callers need not test whether the button is set.
void setInteractable(const UILaboratory::Press& inButton, bool inValue) {
    if (Engine::Button* button = inButton.get()) button->setInteractable(inValue);
}

void showButton(const UILaboratory::Press& inButton, bool inValue) {
    if (Engine::Button* button = inButton.get()) button->gameObject().SetActive(inValue);
}

}  // namespace

const Vellicor::Bean::BeanTable& UILaboratory::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<UILaboratory>()
                                                       .inject(&UILaboratory::_incubatorManager)
                                                       .inject(&UILaboratory::_GC)
                                                       .inject(&UILaboratory::_data)
                                                       .inject(&UILaboratory::_zooManager)
                                                       .base<UIBaseWindow>();
    return table;
}

// The injected manager wins and GrandManager's stands in when there is none, so callers use the
// result without a null test.
IncubatorManager* UILaboratory::manager() const {
    if (IncubatorManager* injected = _incubatorManager.get()) return injected;
    return &Vellicor::Managers::GrandManager::Incubator();
}

// Null for an index outside the list; the refresh loops then draw that entry as locked and
// inactive. The caller does not own the pointer.
IncubatorController* UILaboratory::incubatorAt(int ind) const {
    const auto& all = manager()->getAll();
    if (ind < 0 || static_cast<std::size_t>(ind) >= all.size()) return nullptr;
    return all[static_cast<std::size_t>(ind)].get();
}

IncubatorController* UILaboratory::selected() const {
    return incubatorAt(currentOpenedIncubator);
}

void UILaboratory::OnEnable() {
    UIBaseWindow::OnEnable();
    // Looked up while the reference is empty, then kept. Without a GameController it stays empty,
    // which unlockGemsPrice and OnHatchPressed allow for.
    if (!_labController)
        if (const GameController* gc = GameController::instance) _labController = gc->_labController;
    GOU::setActive(panelIncubatorManage, false);
    lastIncubtorRefreshTimer = Engine::Time::time();
    // Opens on the incubator tab; this call also runs the full refresh.
    OnSwitchButton(0);
}

void UILaboratory::Update() {
    // The refresh stamps the timer itself, so one caused by a press also puts the next timed one a
    // full second away.
    if (Engine::Time::time() - lastIncubtorRefreshTimer >= 1.0f) RefreshIncubatorManageWindow();
}

// The open tab's own button is disabled and the others enabled. An id other than 0 or 1 hides both
// panels.
void UILaboratory::OnSwitchButton(int buttonId) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        setInteractable(buttons[i], static_cast<int>(i) != buttonId);
    GOU::setActive(panelIncubator, buttonId == 0);
    GOU::setActive(panelStorage, buttonId == 1);
    RefreshLaboratory();
}

void UILaboratory::OnGoToStoragePressed() {
    IncubatorManageHide();
    OnSwitchButton(1);
}

void UILaboratory::IncubatorManageHide() {
    GOU::setActive(panelIncubatorManage, false);
}

void UILaboratory::RefreshLaboratory() {
    const auto data = PersistentDataManager::Instance();
    int total = 0;
    for (int b = 0; b < static_cast<int>(kBiomeNames.size()); ++b) {
        const int count = data ? data->inventory.getItemCount(ItemEnum::EGG, b) : 0;
        // The last biome with eggs wins: counts of 2, 0 and 1 select biome 2 and give a total of
        // 3. With no eggs the earlier choice stays.
        if (count > 0) selectEggsByBiome = static_cast<BiomeEnum>(b);
        total += count;
    }
    GOU::setText(eggCountText, std::to_string(total));
    // Takes both an egg to place and an unlocked incubator without one.
    setInteractable(putEggButton, total > 0 && manager()->getUnlockedAndNotHasEgg() != nullptr);
    refreshEntries();
    for (const auto& row : storages)
        if (LabStorageEggWidget* storage = row.get()) storage->RefreshWidget();
    RefreshIncubatorManageWindow();
}

void UILaboratory::refreshEntries() {
    for (std::size_t i = 0; i < incubators.size(); ++i) {
        UIIncubatorWidget* entry = incubators[i].get();
        const IncubatorController* incubator = incubatorAt(static_cast<int>(i));
        if (!entry) continue;
        // An entry with no incubator behind it is drawn locked too.
        GOU::setActive(entry->frameLock, !incubator || !incubator->unlocked());
        const bool egg = incubator && incubator->hasEgg();
        if (Engine::Image* image = entry->eggImage.get()) {
            image->gameObject().SetActive(egg);
            // SWAMP only fills the value when there is no egg; the egg test on the next line keeps
            // it from choosing a sprite.
            const auto biome = static_cast<std::size_t>(egg ? incubator->typeEgg() : BiomeEnum::SWAMP);
            if (egg && biome < eggImages.size()) image->setSprite(eggImages[biome]);
        }
    }
}

// Each entry is in one of three states: an egg with time left shows the countdown and the boost
// image, an egg with none left shows the ready text and image, and no egg shows the inactive text.
void UILaboratory::RefreshIncubatorManageWindow() {
    for (std::size_t i = 0; i < incubators.size(); ++i) {
        UIIncubatorWidget* entry = incubators[i].get();
        const IncubatorController* incubator = incubatorAt(static_cast<int>(i));
        if (!entry) continue;
        GOU::setActive(entry->readyImage, false);
        const bool egg = incubator && incubator->hasEgg();
        const float left = egg ? incubator->getSecondsToEnd() : 0.0f;
        if (egg && left > 0.0f)
            GOU::setText(entry->timerText, Utils::SecondsToTimeFormatHMS(left));
        else
            GOU::setText(entry->timerText,
                         Localizator::GetLoc(egg ? "ui_lab_incubator_ready" : "ui_lab_incubator_inactive"));
        GOU::setActive(entry->boostImage, egg && left > 0.0f);
        GOU::setActive(entry->readyImage, egg && left <= 0.0f);
    }
    if (const IncubatorController* incubator = selected()) {
        // Kept between zero and the whole incubation, so a countdown that ran past its end, say
        // -2, reads as ready instead of a negative time.
        const float left =
            std::clamp(incubator->getSecondsToEnd(), 0.0f, static_cast<float>(incubator->howMuchIncubator));
        GOU::setText(incubatorTimerText, left > 0.0f ? Utils::SecondsToTimeFormatHMS(left)
                                                     : Localizator::GetLoc("ui_lab_incubator_ready"));
        const bool egg = incubator->hasEgg();
        // Paid boost and hatch split at zero seconds, so at most one of the two buttons shows.
        const float secondsLeft = incubator->getSecondsToEnd();
        showButton(boostButtonFree, freeBoostOffered());
        showButton(boostButton, egg && secondsLeft > 0.0f);
        showButton(hatchButton, egg && secondsLeft <= 0.0f);
    }
    GOU::setText(boostPriceText, std::to_string(boostPrice()));
    lastIncubtorRefreshTimer = Engine::Time::time();
}

// Holds for incubator 0 alone, while the manager's opened count is still zero and the incubation
// is unfinished. The same test shows the button and guards its press, so the two cannot disagree.
bool UILaboratory::freeBoostOffered() const {
    const IncubatorController* incubator = selected();
    return incubator && manager()->getSumCountOpened() <= 0 && !incubator->isFinished() &&
           currentOpenedIncubator == 0;
}

// Zero when nothing is selected or the incubation has no length, which also avoids dividing by
// zero. With boostCost 100 and 3600 seconds in all, 900 left cost 25 and 901 left cost 26.
int UILaboratory::boostPrice() const {
    const IncubatorController* incubator = selected();
    if (!incubator || incubator->howMuchIncubator <= 0) return 0;
    // Counted from the seconds, not from a rounded progress, so a quarter left costs exactly a quarter.
    const double whole = incubator->howMuchIncubator;
    const double left = std::clamp(static_cast<double>(incubator->getSecondsToEnd()), 0.0, whole);
    // The tiny subtraction absorbs floating-point error: a product just above 25 would otherwise
    // round up to 26. With nothing left the result is still zero.
    return static_cast<int>(std::ceil(left / whole * static_cast<double>(boostCost) - 1e-9));
}

// Incubators 1 and 2 count hatches over all three biomes; 3, 4 and 5 ask for a level of biome 0, 1
// and 2. Any other index returns exists false, so met() is false and neither unlock handler goes
// on.
UILaboratory::UnlockRule UILaboratory::unlockRule(int ind) const {
    UnlockRule rule;
    const ZooManager* zoo = _zooManager ? _zooManager.get() : &Vellicor::Managers::GrandManager::ZooManager();
    if (ind >= 1 && ind < kFirstBiomeRuleIncubator) {
        rule.exists = true;
        rule.need = kHatchesPerIncubator * ind;
        rule.have = zoo->getZooCountByBiomeEnum(BiomeEnum::DESERT) +
                    zoo->getZooCountByBiomeEnum(BiomeEnum::GRASS) +
                    zoo->getZooCountByBiomeEnum(BiomeEnum::SWAMP);
        rule.info = Localizator::GetLocFormat("lab_incubator_hatch_lock", {std::to_string(rule.need)});
    } else if (ind >= kFirstBiomeRuleIncubator && ind <= kLastRuledIncubator) {
        const auto biome = static_cast<std::size_t>(ind - kFirstBiomeRuleIncubator);
        const auto data = PersistentDataManager::Instance();
        rule.exists = true;
        rule.need = zoo->lastInubatorsUnlockingLevel;
        // A missing save or a biome the record does not hold counts as level 0.
        rule.have = data && biome < data->biomeLevel.size() ? data->biomeLevel[biome] : 0;
        rule.info = Localizator::GetLocFormat(
            "lab_incubator_level_lock",
            {Localizator::GetLoc(std::string("lab_biome_") + kBiomeNames[biome]), std::to_string(rule.need)});
    }
    return rule;
}

// The price follows how many incubators are unlocked, not which one is selected: one unlocked
// gives index 0, three give index 2. Without a laboratory controller one is assumed.
int UILaboratory::unlockGemsPrice() const {
    const auto& prices = IncubatorManager::incubatorGemsUnlockPrice;
    const int unlocked = _labController ? _labController->incubatorsUnlocked : 1;
    // Clamped: a record with every incubator unlocked, or none, still names a price of the table.
    const int index = std::clamp(unlocked - 1, 0, static_cast<int>(prices.size()) - 1);
    return prices[static_cast<std::size_t>(index)];
}

void UILaboratory::OnIncubatorPressed(int ind) {
    // Stored before selected() is called, because selected() reads it. With no incubator at this
    // index the method stops here, and later presses find nothing selected.
    currentOpenedIncubator = ind;
    const IncubatorController* incubator = selected();
    if (!incubator) return;
    GOU::setActive(panelIncubatorManage, true);
    const bool locked = !incubator->unlocked();
    GOU::setActive(panelIncubatorManageUnlock, locked);
    if (locked) {
        const UnlockRule rule = unlockRule(ind);
        GOU::setText(unlockBiomeInfoText, rule.info);
        if (rule.exists) {
            GOU::setText(unlockIncubatorPriceText, std::to_string(unlockGemsPrice()));
            GOU::setText(unlockProgressText, std::to_string(rule.have) + "/" + std::to_string(rule.need));
            // With 30 of 50 hatches the bar stands at 0.6, the gem offer shows and the plain
            // unlock is disabled; at 50 the offer goes and the unlock is enabled.
            GOU::setActive(unlockGemsFrame, rule.have < rule.need);
            if (Engine::Image* fill = unlockProgressImage.get())
                fill->setFillAmount(
                    rule.need > 0 ? static_cast<float>(rule.have) / static_cast<float>(rule.need) : 1.0f);
            setInteractable(unlockButton, rule.met());
        } else {
            GOU::setText(unlockIncubatorPriceText, "");
            GOU::setActive(unlockGemsFrame, false);
            setInteractable(unlockButton, false);
        }
    }
    GOU::setActive(panelIncubatorManageHatch, incubator->hasEgg());
    GOU::setActive(panelIncubatorManageIdle, incubator->unlocked() && !incubator->hasEgg());
    // A type beyond eggImages leaves the earlier sprite in place.
    const auto biome = static_cast<std::size_t>(incubator->typeEgg());
    if (Engine::Image* egg = eggImage.get(); egg && biome < eggImages.size())
        egg->setSprite(eggImages[biome]);
    // Fills the timer, buttons and price for the new selection now instead of at the next timed
    // refresh.
    RefreshIncubatorManageWindow();
}

// Shared end of both unlock paths; callers have already checked the rule or taken the gems. The
// unlock comes before the refresh so that the lock frames and the gem price are drawn from the new
// state.
void UILaboratory::unlockSelected() {
    if (IncubatorController* incubator = selected()) manager()->unlock(*incubator);
    IncubatorManageHide();
    RefreshLaboratory();
}

void UILaboratory::OnIncubatorUnlockPressed() {
    const IncubatorController* incubator = selected();
    // The rule is worked out again at the press, so the button's state from an earlier refresh is
    // not relied on.
    if (!incubator || incubator->unlocked() || !unlockRule(currentOpenedIncubator).met()) return;
    unlockSelected();
}

void UILaboratory::OnIncubatorUnlockGemsPressed() {
    const IncubatorController* incubator = selected();
    const UnlockRule rule = unlockRule(currentOpenedIncubator);
    // Offered only on a locked incubator whose rule is not met yet.
    if (!incubator || incubator->unlocked() || !rule.exists || rule.met()) return;
    // Payment is the last condition, so no gems are asked for when the unlock would be refused
    // anyway.
    if (!LabPurchase::payGems(unlockGemsPrice(), "unlockIncubator", std::to_string(currentOpenedIncubator)))
        return;
    unlockSelected();
}

// Passes the whole incubation length, not the seconds left, so the caller need not work out the
// remainder. The refresh then redraws the boost and hatch buttons.
void UILaboratory::finishSelected() {
    if (IncubatorController* incubator = selected()) incubator->boostFly(incubator->howMuchIncubator);
    RefreshLaboratory();
}

void UILaboratory::OnBoostPressed() {
    const IncubatorController* incubator = selected();
    // Tested before paying: an empty or already finished incubator must not cost gems.
    if (!incubator || !incubator->hasEgg() || incubator->getSecondsToEnd() <= 0.0f) return;
    if (!LabPurchase::payGems(boostPrice(), "Boost", "Laboratory")) return;
    finishSelected();
}

void UILaboratory::OnBoostFreePressed() {
    if (!freeBoostOffered()) return;
    // Closes the panel, unlike the paid boost, which leaves it open.
    IncubatorManageHide();
    finishSelected();
}

// The egg is opened before the laboratory is refreshed, so the redraw sees the result. Without a
// laboratory controller the camera move and redraw are skipped, and the window still closes.
void UILaboratory::OnHatchPressed() {
    IncubatorController* incubator = selected();
    if (!incubator || !incubator->hasEgg()) return;
    manager()->open(*incubator);
    if (LabController* lab = _labController.get()) {
        lab->MoveCameraToSpawn();
        lab->RefreshLab();
    }
    Hide();
}
