/*
 * Fills one alien type's row and sells its next level. Refresh reads the unlocked level from the
 * zoo manager and derives labels, buttons and progress from it. The press handlers check the level
 * again, work out the price anew, charge it through LabPurchase and then call unlock, which has
 * the zoo manager grant the level, refreshes the research window and saves. The widget keeps no
 * level or price of its own, so the row shows the state as of its last Refresh.
 */
#include "ui/laboratory/UIAlienResearchWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "features/laboratory/LabUpgradeCheaperResearch.h"
#include "features/zoo/ZooController.h"
#include "features/zoo/ZooCreatureModel.h"
#include "features/zoo/ZooCreaturePrototype.h"
#include "features/zoo/ZooManager.h"
#include "features/zoo/ZooPrototypes.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/hud/UIIngame.h"
#include "ui/laboratory/LabPurchase.h"
#include "ui/laboratory/UIResearchAlien.h"

using Vellicor::Localizator;
using Vellicor::Utils;

namespace {

constexpr float kMissingPrice = 9999.0f;

const ZooCreaturePrototype* table() {
    const GameController* gc = GameController::instance;
    return gc ? gc->zooPrototypes.get() : nullptr;
}

// Without a prototype table the name is empty, so log lines and text keys merely lack it.
std::string typeName(ZooCreatureEnum inType) {
    const ZooCreaturePrototype* t = table();
    return t ? t->getNameByZooCreatureEnum(inType) : std::string();
}

void show(const Engine::Ref<Engine::Button>& inButton, bool inValue) {
    if (Engine::Button* button = inButton.get()) button->gameObject().SetActive(inValue);
}

}  // namespace

ZooManager& UIAlienResearchWidget::zoo() const {
    return Vellicor::Managers::GrandManager::ZooManager();
}

const ZooPrototypes* UIAlienResearchWidget::next() const {
    return zoo().getNextUnlockingZooCreature(alienType);
}

void UIAlienResearchWidget::OnEnable() {
    // Hides the effect that unlock turns on, so a row enabled again does not still show it from an
    // earlier purchase.
    GOU::setActive(fxUpgrade, false);
}

float UIAlienResearchWidget::GetADNACost() const {
    const ZooPrototypes* n = next();
    const auto data = PersistentDataManager::Instance();
    if (!n || !data) {
        Engine::Log::error("UIAlienResearchWidget.GetADNACost alienModel==null for alienType+{}",
                           typeName(alienType));
        return kMissingPrice;
    }
    // The discount is applied here, so the label, the button state and the charge all use the same
    // reduced price.
    return LabUpgradeCheaperResearch::dnaPrice(*data, n->costUnlock());
}

int UIAlienResearchWidget::GetGemCost() const {
    const ZooPrototypes* n = next();
    const auto data = PersistentDataManager::Instance();
    if (!n || !data) {
        Engine::Log::error("UIAlienResearchWidget.GetGemCost alienModel==null for alienType+{}",
                           typeName(alienType));
        return static_cast<int>(kMissingPrice);
    }
    return LabUpgradeCheaperResearch::gemPrice(*data, n->costUnlockGems());
}

void UIAlienResearchWidget::Refresh() {
    const int u = zoo().getZooUnlockLevelByZooCreatureEnum(alienType);
    GOU::setActive(frameLocker, u <= 0);
    ZooCreatureModel model;
    model.type = alienType;
    // Level 0 is looked up as level 1, so a locked row still finds an entry whose icon can be
    // drawn in black.
    model.level = std::max(u, 1);
    const ZooCreaturePrototype* t = table();
    const ZooPrototypes* entry = t ? t->getZooPrototype(model) : nullptr;
    GOU::setText(nameText, Localizator::GetLoc("alien_" + typeName(alienType)));
    // Having no next level swaps both buttons for the check mark. The unlocked level plays no part
    // in this choice, which is why the press handlers test it themselves.
    const bool more = next() != nullptr;
    show(buyButton, more);
    show(buyGemsButton, more);
    GOU::setActive(checkImage, !more);
    if (more) {
        // Uses the same test as the payment, so a price equal to the balance keeps the button
        // enabled. The gem button is not disabled, since payGems answers a short balance with its
        // popup.
        if (Engine::Button* buy = buyButton.get())
            buy->setInteractable(LabPurchase::canPayAlienDNA(GetADNACost(), false));
        GOU::setText(priceText, Utils::RoundNumber(GetADNACost()));
        GOU::setText(priceGemsText, Utils::RoundNumber(static_cast<float>(GetGemCost())));
    }
    Engine::Image* image = alienImage.get();
    if (u > 0) {
        const int m = t ? t->getMaxZooLevelByWorld(alienType) : 0;
        // Level 3 of 12 fills 0.25. A top level of 0 shows a full bar instead of dividing by zero.
        if (Engine::Image* progress = progressImage.get())
            progress->setFillAmount(m > 0 ? static_cast<float>(u) / static_cast<float>(m) : 1.0f);
        if (image) image->setColor(Engine::Color::white());
        GOU::setText(levelText,
                     Localizator::GetLocFormat("alien_lvl", {std::to_string(u), std::to_string(m)}));
        GOU::setText(incomeText, ": " + Utils::RoundNumber(ZooController::getAliendDNAps(model)) + "/" +
                                     Localizator::GetLoc("sys_sec"));
        // The bonus starts at 10% and doubles with each level: level 4 gives 10 * 8 = 80%.
        const double bonus = 10.0 * std::pow(2.0, u - 1);
        GOU::setText(bonusText, Localizator::GetLoc("alien_income_bonus") + ": " +
                                    std::to_string(static_cast<long long>(bonus)) + "%");
    } else {
        // Overwrites the real name set earlier, so a type not yet unlocked stays unnamed.
        GOU::setText(nameText, Localizator::GetLoc("alien_unknown"));
        if (image) image->setColor(Engine::Color::black());
        GOU::setText(levelText, "???");
        GOU::setText(bonusText, "0%");
        if (Engine::Image* progress = progressImage.get()) progress->setFillAmount(0.0f);
    }
    if (image && entry) image->setSprite(entry->icon);
}

void UIAlienResearchWidget::OnBuyPressed() {
    // A type not hatched yet is behind its lock: its first level comes from an incubator, not from here.
    if (zoo().getZooUnlockLevelByZooCreatureEnum(alienType) <= 0 || !next()) return;
    // Payment is the last condition, so a refusal leaves the level untouched. The check for a next
    // level above keeps the 9999 fallback from being charged to a finished type.
    if (!LabPurchase::payAlienDNA(GetADNACost(), false)) return;
    unlock();
}

void UIAlienResearchWidget::OnBuyGemsPressed() {
    if (zoo().getZooUnlockLevelByZooCreatureEnum(alienType) <= 0 || !next()) return;
    if (!LabPurchase::payGems(GetGemCost(), "unlockAlien", typeName(alienType))) return;
    unlock();
}

void UIAlienResearchWidget::unlock() {
    // Checks no price, so it must follow a successful payment. The level is granted before the
    // refresh so that the rows read the new one, and the save comes last so that it covers both
    // the charge and the level.
    zoo().unlockZooByZooCreatureEnum(alienType);
    GOU::setActive(fxUpgrade, true);
    if (UIIngame* hud = GameController::hud())
        if (UIResearchAlien* research = hud->uiAlienResearch.get()) research->RefreshWidgets();
    if (const auto data = PersistentDataManager::Instance()) data->Save(false);
}
